#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/local_rows.h"
#include "app/query.h"
#include "app/reply.h"
#include "platform/node.h"

namespace tulvex {

class App;
struct HttpRequest;

using OnReply = std::function<void(const Reply&)>;
/// Told of every outcome.
template <class T>
using Done = std::function<void(const Answer<T>&)>;
/// Told only of a success.
template <class T>
using Then = std::function<void(const T&)>;

/// A part of the account that a command can change.
enum class Change : unsigned {
  Records = 1 << 0,  ///< only what the server keeps to itself: a party, a post, a mark, a shop's list
  Header = 1 << 1,   ///< gold, diamonds and stamina
  Team = 1 << 2,     ///< the team's level and experience, name, avatar, guild and VIP level
  Items = 1 << 3,
  Heroes = 1 << 4,
  Souls = 1 << 5,
};

/// What a command can change: `Change::Header | Change::Items`. None is a read.
class Changes {
 public:
  constexpr Changes() = default;
  constexpr Changes(Change change) : bits_(static_cast<unsigned>(change)) {}  // NOLINT: a flag is a set of one

  constexpr bool any() const { return bits_ != 0; }
  constexpr bool has(Change change) const { return (bits_ & static_cast<unsigned>(change)) != 0; }
  constexpr Changes without(Changes other) const { return Changes(bits_ & ~other.bits_); }
  friend constexpr Changes operator|(Changes a, Changes b) { return Changes(a.bits_ | b.bits_); }
  friend constexpr Changes operator&(Changes a, Changes b) { return Changes(a.bits_ & b.bits_); }
  friend constexpr bool operator==(Changes, Changes) = default;

 private:
  constexpr explicit Changes(unsigned bits) : bits_(bits) {}
  unsigned bits_ = 0;
};
constexpr Changes operator|(Change a, Change b) { return Changes(a) | Changes(b); }

/// One command to a feature endpoint.
struct Call {
  std::string endpoint;  ///< Such as "gacha.php".
  Query query;
  /// The refusals to look for, in this order and before "error" (which may be one of them). Any other reply holding
  /// "error" is the refusal "error".
  std::vector<std::string> words;
  /// Refusals that count only when they are the whole reply. They are looked for first.
  std::vector<std::string> exactWords;
  /// A command that changes the account goes with a request id, which all its resends keep, so that the server acts
  /// on it once and answers a resend with its first reply. When it fails all the same, this is fetched again before
  /// it is sent once more or its caller hears of it, since the server may have acted (`Server::command`).
  Changes changes;
  /// What a read feeds. When every try of it is lost, that is marked unread and read again at the next chance, as
  /// after a command's lost re-read: the server's own records, which the open views read again, unless it names a
  /// table.
  Changes reads = Change::Records;
};

/// The item counts from when a command was first asked, kept while its fate is unknown. Only a command asked again
/// after it went unanswered has them (`Server::firstCountsOf`).
using FirstCounts = std::shared_ptr<const ItemCounts>;

/// What the tries of one retried command share.
struct Tries {
  std::string requestId;
  Changes changes;
  Changes reads = Change::Records;
  int tryNumber = 1;
  FirstCounts firstCounts;
  /// Of the first try: all the tries end within the total of one request (`HttpRequest::firstSent`).
  std::optional<std::chrono::steady_clock::time_point> firstSent;
};

/// Sends requests to the game server. Nothing cancels one: its callback runs even after the scene has been left.
/// `read` turns a `Reply` (or its `Json`) into the typed value and throws `Unusable`, as the getters do, when it
/// cannot.
class Server {
 public:
  explicit Server(App& app) : app_(app) {}

  /// Fetches again the tables among the parts, stores each that came and runs its callback, telling which did not
  /// come. Set once, by the layer that knows the reads; until then nothing is fetched.
  std::function<void(Changes, std::function<void(Changes missed)>)> refetch;

  /// The parts that the device may hold wrong, since their last read after a failure did not get through.
  /// `Change::Records` stands for what the open views show of the server's own records.
  Changes unread() const { return unread_; }
  /// Reads again what is unread and tells the views that show it. Runs after each reply that got through (other
  /// than one to such a read), at each scene entry, and every ten seconds while anything is unread, so that the
  /// device comes back to the server's state once the network does.
  void readUnread();
  /// While `owner` is live, `redraw` runs each time some of `parts` have been read again after a failure, with the
  /// parts read; a view draws itself again from the tables there. A view of the server's own records watches
  /// `Change::Records` and reads them again there: after a failed command whose caller read nothing again, and at the
  /// next chance after such a read that did not get through.
  void onReread(const Ref<Node>& owner, Changes parts, std::function<void(Changes read)> redraw);

  /// The usual start of a query: the command, then the account.
  Query query(std::string_view key, std::string_view command) const;
  int64_t accountId() const;
  std::string address(std::string_view endpoint) const;

  /// Asks once. The overlay and what to do about a refusal or a failure are the caller's. A refusal, "error" too, is
  /// the server's answer and settles the command. A command whose every attempt went unanswered is sent once more
  /// after fetching again, and `done` hears of that reply as of the first (`command`).
  template <class T, class Read>
  void ask(Call call, Read read, Done<T> done) {
    const Use use = [words = std::move(call.words), exactWords = std::move(call.exactWords), read,
                     done](const Reply& reply) {
      const Answer<T> answer = answerOf<T>(reply, words, exactWords, read);
      if (answer.failed()) return false;
      if (done) done(answer);
      return true;
    };
    command(address(call.endpoint), call.query.text(), call.changes, use, [done](const Reply&) {
      if (done) done(Answer<T>{});
    }, call.reads);
  }

  /// Asks under the loading overlay, up to six times while the reply is "error", which the server undid each time, and
  /// within the total of one request. A failure, and "error" on the last try, ends in the network toast, after which `onFailure` may tidy up. A command
  /// is settled as `command` settles it, and "error" on the last try settles it as a refusal: the server changed
  /// nothing, so a command's `onFailure`, which redraws what it may have changed, does not run then.
  template <class T, class Read>
  void fetch(const Call& call, Read read, Then<T> then, std::function<void()> onFailure = {}) {
    const auto use = [read, then](const Reply& reply) {
      const std::optional<T> value = tryRead(reply, read);
      if (value && then) then(*value);
      return value.has_value();
    };
    const std::string url = address(call.endpoint);
    const std::string queryText = call.query.text();
    retryGetDBdata(url, queryText, use, std::move(onFailure),
                   {.requestId = requestIdOf(url, queryText, call.changes),
                    .changes = call.changes,
                    .reads = call.reads,
                    .firstCounts = firstCountsOf(url, queryText)});
  }

  /// Whether a reply that arrived is the command's outcome, which it has then been handed. Only a reply that cannot be
  /// read is not, since the server may have acted on it; its refusal is an outcome.
  using Use = std::function<bool(const Reply&)>;
  /// Sends a command and settles it. A command that changes the account goes with a request id (`requestIdOf`), which
  /// its resends keep. A reply that is not its outcome is followed by fetching again what it could have changed, and
  /// then by `failed`. When no reply arrived at all, the server may have acted: once the fetch-again has got through,
  /// the command is sent once more with its id, and that reply (the server's first, if it had acted) goes to `use` as
  /// the command's outcome; only when that brings nothing usable either does `failed` hear of it. A read (no changes)
  /// is sent once, and `failed` hears at once; when no reply came, what it `reads` is marked unread first.
  void command(const std::string& url, const std::string& queryText, Changes changes, Use use, OnReply failed,
               Changes reads = Change::Records);

  /// A new request id when the command changes anything, else none.
  static std::string requestIdFor(Changes changes);
  /// The id to send a command with: that of the same command (address and query text) whose fate is still unknown,
  /// so that the server acts on it once however often the player asks; else a new one. None for a read.
  std::string requestIdOf(const std::string& url, const std::string& queryText, Changes changes);
  /// The item counts from when the same command first went unanswered; none when its fate is not unknown. Its reply
  /// counts from them in place of its caller's: the caller took those after the tables were read again, and they may
  /// hold what the server did on the first asking, whose reply the server now sends again.
  FirstCounts firstCountsOf(const std::string& url, const std::string& queryText) const;
  /// Runs `then` once what changed has been fetched again; at once when nothing did. What was read is no longer
  /// unread, what was not is, and the views that show what was read draw themselves again.
  void fetchAgain(Changes changes, std::function<void()> then);
  /// The same, telling `then` whether any read got through. With nothing to read, the network is untried: true.
  void fetchAgainTelling(Changes changes, std::function<void(bool gotThrough)> then);

  /// Turns a typed callback into one for raw replies.
  template <class T, class Read>
  static OnReply answering(std::vector<std::string> words, Read read, Done<T> done,
                           std::vector<std::string> exactWords = {}) {
    return [words = std::move(words), exactWords = std::move(exactWords), read,
            done = std::move(done)](const Reply& reply) {
      if (done) done(answerOf<T>(reply, words, exactWords, read));
    };
  }

  /// A refusal in one of the words, else "error" for any other refusal of the server, else the value read from the
  /// reply.
  template <class T, class Read>
  static Answer<T> answerOf(const Reply& reply, const std::vector<std::string>& words,
                            const std::vector<std::string>& exactWords, const Read& read) {
    Answer<T> answer{.word = firstHeld(reply, words, exactWords)};
    if (answer.word.empty() && reply.refused()) answer.word = "error";
    if (answer.word.empty() && reply.delivered) answer.value = tryRead(reply, read);
    return answer;
  }

  /// Posts a query; a transport failure is resent at once, ten attempts in all, which end together within the total of
  /// one request (`RateFloor::longestRequestSeconds`). A reply cut off for its pace is not resent: over that link it
  /// would be as slow again, and it is lost as any reply that never came. Without a callback it is sent once. A
  /// request id goes with every attempt, in the header Idempotency-Key; the body is the same without one.
  void getDBdata(const std::string& url, const std::string& queryText, OnReply onDone = {},
                 const std::string& requestId = "");
  /// `onData` returns whether it could use the reply.
  void retryGetDBdata(const std::string& url, const std::string& queryText, std::function<bool(const Reply&)> onData,
                      std::function<void()> onFailure = {}, Tries tries = {});

  // The table gateway. Its reads are settled as reads (`command`): one lost on every attempt marks the records that
  // the open views show unread.
  using Fields = std::vector<std::pair<std::string, std::string>>;
  struct Selection {
    Fields condition;
    int limit = 1;
    int offset = 0;
    std::string order = "id ASC";
  };
  struct Ranking {
    std::string key, val, timefield, time, limit, order;
  };
  std::string getServerURL(const std::string& table) const;
  /// The reply is the row, or "NoData".
  void loadDB(const std::string& table, const std::string& type, const Selection& options, OnReply onDone);
  /// The key {"id", ""} asks for a new row. The reply is "INSERT" or "UPDATE". Every write is a command (`command`)
  /// that changes `changes`, and `onDone` hears of the reply that settled it.
  void saveDB(const std::string& table, const Fields& keys, const Fields& values, OnReply onDone, bool autoTime = true,
              Changes changes = Change::Records);
  void getDBcount(const std::string& table, OnReply onDone);
  void loadDBrankfb(const std::string& table, const Ranking& options, OnReply onDone);
  /// The server's time in UNIX seconds.
  void getDBtime(Done<int64_t> done);

  /// The SQL gateway: five attempts. The text may hold numbers only as its values. A statement other than a SELECT
  /// goes with a request id.
  void getDBsql(const std::string& sqlText, OnReply onDone = {});

 private:
  /// A command on its way: what it sends and what it can change.
  struct Sent {
    std::string url, queryText, requestId;
    Changes changes;
    Changes reads;  ///< what a read feeds
    FirstCounts firstCounts;
  };
  /// A command whose every attempt went unanswered, by what it sends. The server keeps the replies of an account's
  /// last hundred commands; these few are far fewer.
  struct Unsettled {
    std::string command, requestId;
    FirstCounts counts;  ///< when it was first asked, if it can change items
  };
  static constexpr size_t kUnsettledKept = 32;
  /// A view that draws itself again after a read (`onReread`).
  struct Watcher {
    Ref<Node> owner;
    Changes parts;
    std::function<void(Changes)> redraw;
  };
  /// The requests sent while some code ran, and whether each got through.
  struct Round {
    int sent = 0, waiting = 0;
    bool allThrough = true;
    bool closed = false;  ///< The code has run: no more requests count.
    std::function<void(int sent, bool allThrough)> then;
  };

  static std::string firstHeld(const Reply& reply, const std::vector<std::string>& words,
                               const std::vector<std::string>& exactWords);
  std::string withChosenHost(std::string url) const;
  /// `getDBdata`, as a try of a request that was first sent then.
  void post(const std::string& url, const std::string& queryText, OnReply onDone, const std::string& requestId,
            std::optional<std::chrono::steady_clock::time_point> firstSent);
  void send(HttpRequest request, OnReply onDone, int attempts);
  void sendAttempt(const HttpRequest& request, const OnReply& onDone, int attemptsLeft);
  /// A read of the table gateway, sent as `getDBdata` sends it and settled as a read (`command`).
  void readTable(const std::string& url, const std::string& queryText, OnReply onDone);
  /// Hands on the last reply of a command's tries, as `command` says.
  void settle(const Sent& sent, const Reply& reply, const Use& use, const OnReply& failed);
  /// Tells the caller of a failure. What the command changed of the server's records is read again.
  void fail(const Sent& sent, const Reply& reply, const OnReply& failed);
  /// Fetches the tables among `parts` again and tells the views, marking unread what did not come.
  void reread(Changes parts, std::function<void(Changes missed)> then);
  /// Tells the views of what was read; then says whether the requests that they sent meanwhile all got through.
  void tellViews(Changes read, std::function<void(bool allThrough)> then);
  /// A read went unanswered on every try: what it feeds is read again at the next chance.
  void lostRead(Changes reads);
  /// Calls `readUnread` in a while, unless nothing is unread or that is due already.
  void keepTrying();
  /// Runs `body`, then tells how many requests it sent and, once they have all ended, whether all got through.
  void counting(const std::function<void()>& body, std::function<void(int sent, bool allThrough)> then);
  void resendAfterFetching(const Sent& sent, const Use& use, const OnReply& failed);
  /// A reply from the server tells the fate of the command with that id. Says whether it had gone unanswered before.
  bool confirm(const Sent& sent);
  void holdUnsettled(const Sent& sent);
  /// Hands the reply to `use`, counting items from the first asking's counts when there are any.
  bool useReply(const Sent& sent, const Use& use, const Reply& reply);

  App& app_;
  std::vector<Unsettled> unsettled_;  ///< oldest first
  Changes unread_;
  bool healing_ = false;   ///< `readUnread` is under way.
  bool retrying_ = false;  ///< `keepTrying` has set a timer.
  /// While above 0, requests are reads after a failure, whose replies start no `readUnread`: a server that answers
  /// them with nonsense must not be asked again and again.
  int rereading_ = 0;
  std::shared_ptr<Round> round_;  ///< Counts the requests sent meanwhile (`counting`).
  std::vector<Watcher> watchers_;
};

/// The alert that leads back to the title scene.
void NetworkErrorMessage(App& app);
/// Hides the overlay and tells of the failure in a toast; the scene stays.
void showNetworkToast(App& app);
std::string getServerErrorMessage();

}  // namespace tulvex
