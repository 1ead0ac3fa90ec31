/*
 * Checks that a downloaded file is judged by its content and its use, and that the decoding done
 * for such checks stays within a budget. The files are written into a folder made for the test and
 * handed to checkDownloaded, which answers Fit, Unfit or OverBudget. DecodeBudget takes two
 * limits: what may be decoded in all, then what may be decoded at once.
 */
#include "platform/file_check.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "core/files.h"
#include "platform/screen.h"
#include "tests/support/sound_files.h"

namespace tulvex::tests {
namespace {

constexpr int kSide = 64;
constexpr size_t kPictureBytes = size_t{4} * kSide * kSide;
constexpr size_t kNoLimit = SIZE_MAX;

/// Files written for the checks, in a folder of the test's own.
class FileChecks : public testing::Test {
 protected:
  ~FileChecks() override { std::filesystem::remove_all(folder_); }

  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = folder_ + "/" + name;
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // path is handed out.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string picture(const std::string& name) {
    const std::string path = folder_ + "/" + name;
    EXPECT_TRUE(savePicture({kSide, kSide, std::vector<uint8_t>(kPictureBytes, 0xFF)}, path));
    return path;
  }

 private:
  std::string folder_ = [] {
    const std::string folder = testing::TempDir() + "tulvex-checks-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    return folder;
  }();
};

TEST_F(FileChecks, AFileIsCheckedByTheRuleOfItsUse) {
  const std::string whole = picture("whole.png");
  const std::string bytes = readFile(whole).value();
  std::string wide = bytes;
  // The width in a PNG starts at byte 16, after the 8-byte signature and the first chunk's length
  // and type, highest byte first.
  wide.replace(16, 4, std::string("\x00\x00\x23\x28", 4));  // 9,000 pixels wide, more than any picture may be
  // Two minutes at 8 kHz, and eight channels at 384 kHz that would decode to over 32 MiB: effects that never play.
  const std::string minutes = waveBytes(std::string(120 * 8000, '\x80'));
  // 8,388,616 one-byte samples become 4-byte floats: 33,554,464 bytes, just 32 over the limit,
  // although the sound lasts under 3 seconds.
  const std::string large = waveBytes(std::string((size_t{8} << 20) + 8, '\x80'), 8, 384000);
  const struct {
    std::string path;
    FileUse use;
    Verdict verdict;
  } cases[] = {
      {whole, FileUse::Picture, Verdict::Fit},
      {write("cut.png", bytes.substr(0, bytes.size() / 2)), FileUse::Picture, Verdict::Unfit},
      {write("wide.png", wide), FileUse::Picture, Verdict::Unfit},
      {write("sound.png", waveBytes("abc")), FileUse::Picture, Verdict::Unfit},
      {write("short.wav", waveBytes("abc")), FileUse::Effect, Verdict::Fit},
      {write("minutes.wav", minutes), FileUse::Effect, Verdict::Unfit},
      {write("minutes.music.wav", minutes), FileUse::Music, Verdict::Fit},
      {write("large.wav", large), FileUse::Effect, Verdict::Unfit},
      {write("large.music.wav", large), FileUse::Music, Verdict::Fit},
      {write("nine.wav", waveBytes("abcdefghi", 9)), FileUse::Music, Verdict::Unfit},
      {write("cut.wav", waveBytes("abc").substr(0, 30)), FileUse::Effect, Verdict::Unfit},
      {write("picture.wav", bytes), FileUse::Effect, Verdict::Unfit},
  };
  for (const auto& [path, use, verdict] : cases) {
    DecodeBudget budget(kNoLimit, kNoLimit);
    EXPECT_EQ(checkDownloaded(path, use, budget), verdict) << path;
  }
}

TEST_F(FileChecks, ARunsChecksTakeTheirBudgetFromTheHeadersAndLeaveOutWhatIsPastIt) {
  const std::string whole = picture("whole.png");
  std::string tall = readFile(whole).value();
  tall.replace(20, 4, std::string("\x00\x00\x40\x00", 4));  // claims 16,384 rows, and is refused by that alone
  const std::string refused = write("tall.png", tall), sound = write("sound.wav", waveBytes("abcd"));
  constexpr size_t kSoundBytes = 4 * sizeof(float);

  // Room for 2 * 16,384 + 16 = 32,784 bytes. The tall picture claims 4 MiB, so charging it before
  // refusing it would give OverBudget; two whole pictures then leave exactly the 16 bytes the
  // sound needs.
  DecodeBudget budget(2 * kPictureBytes + kSoundBytes, kNoLimit);
  EXPECT_EQ(checkDownloaded(refused, FileUse::Picture, budget), Verdict::Unfit);
  EXPECT_EQ(checkDownloaded(whole, FileUse::Picture, budget), Verdict::Fit);
  EXPECT_EQ(checkDownloaded(whole, FileUse::Picture, budget), Verdict::Fit);
  EXPECT_EQ(checkDownloaded(whole, FileUse::Picture, budget), Verdict::OverBudget);
  EXPECT_EQ(checkDownloaded(sound, FileUse::Effect, budget), Verdict::Fit) << "what was left is taken whole";
  EXPECT_EQ(checkDownloaded(sound, FileUse::Effect, budget), Verdict::OverBudget);
}

TEST(DecodeBudget, ChecksAtOnceWaitForRoomAndOneLargerThanItAllRunsAlone) {
  // A budget that never makes room would hold its checks for good: that fails the test rather than hanging it.
  std::promise<void> over;
  std::thread watch([ended = over.get_future()] {
    if (ended.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
      ADD_FAILURE() << "a check waits for good";
      // A stuck thread could never be joined, so the process ends here without cleaning up.
      std::_Exit(1);
    }
  });
  DecodeBudget budget(1000, 100);
  EXPECT_TRUE(budget.take(60));
  std::atomic<bool> taken = false;
  // 60 + 50 is over the 100 allowed at once, so this take blocks until the release.
  std::thread waiting([&] { taken = budget.take(50); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(taken) << "it waits while the other decodes";
  budget.release(60);
  waiting.join();
  EXPECT_TRUE(taken);
  budget.release(50);
  // More than 100, yet granted because nothing is held; 60 + 50 + 500 = 610 stays within the total
  // of 1000.
  EXPECT_TRUE(budget.take(500)) << "nothing else decodes";
  budget.release(500);

  DecodeBudget spent(100, 1000);
  EXPECT_TRUE(spent.take(60));
  spent.release(60);
  // 60 + 41 passes 100 in all, and no release gives that back, so take answers false instead of
  // waiting. The refusal spends nothing: 40 still fits exactly.
  EXPECT_FALSE(spent.take(41)) << "what was decoded stays spent";
  EXPECT_TRUE(spent.take(40));
  // Lets the watcher finish; without it the join would last until the timeout ends the process.
  over.set_value();
  watch.join();
}

}  // namespace
}  // namespace tulvex::tests
