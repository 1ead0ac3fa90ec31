// The downloads: the file list behind the SQL gateway, the token, and the files of the content's served/ folder.
#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/registry.h"
#include "devserver/text.h"

namespace tulvex::dev {
namespace {

namespace fs = std::filesystem;

/// The download type of a file by its folder. Type 5, which every player gets at the title, holds all the rest.
constexpr std::pair<std::string_view, int> kTypes[]{
    {"masters/", 1}, {"csv/", 2}, {"bgm/", 7}, {"image/document/banner/", 6}, {"image/document/news/", 6}};
constexpr int kCommonType = 5;

/// The places of a file's entry in the catalogue.
enum Field { Id, Modified, Fingerprint };

int typeOf(std::string_view path) {
  for (const auto& [folder, type] : kTypes) {
    if (path.starts_with(folder)) return type;
  }
  return kCommonType;
}

/// The path of each served file, with a text that changes when the file does.
std::map<std::string, std::string> scan(const fs::path& root) {
  std::map<std::string, std::string> files;
  if (!exists(root)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    struct stat info {};
    if (lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    const std::string path = entry.path().native().substr(root.native().size() + 1);
    if (path.starts_with('.') || path.find("/.") != std::string::npos) continue;
    files[path] = fmt::format("{}:{}.{}", info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
  }
  return files;
}

/// One alternative of the list's condition: files of `type` (0 for all) changed after `since`.
struct Wanted {
  int type = 0;
  int64_t since = 0;
};

std::vector<Wanted> parseCondition(std::string condition) {
  std::erase_if(condition, [](char c) { return c == '(' || c == ')'; });
  std::vector<Wanted> alternatives;
  for (const std::string& alternative : split(condition, " OR ")) {
    Wanted& wanted = alternatives.emplace_back();
    for (const std::string& term : split(alternative, " AND ")) {
      if (term.starts_with("type=")) {
        wanted.type = parseInt(split(term, "=").at(1));
      } else if (term.starts_with("modified > ")) {
        wanted.since = parseInteger(split(term, " > ").at(1));
      } else {
        require(term == "flag=1");
      }
    }
  }
  return alternatives;
}

/// `modified` is a revision that rises with every change found, whatever date the new file bears.
Reply listFiles(Call& call, const std::vector<std::string>& values) {
  const std::vector<Wanted> wanted = parseCondition(values.at(0));
  Json& catalogue = call.world.document("files");
  const int64_t revision = catalogue.value("revision", int64_t{0}) + 1;
  Json& known = catalogue["entries"];

  Json rows = Json::array();
  for (const auto& [path, fingerprint] : scan(call.world.content() / "served")) {
    Json& entry = known[path];
    if (entry.is_null() || entry[Fingerprint] != fingerprint) {
      entry = {entry.is_null() ? known.size() : entry[Id].get<size_t>(), revision, fingerprint};
      catalogue["revision"] = revision;
    }
    const int type = typeOf(path);
    const int64_t modified = entry[Modified];
    const auto fits = [&](const Wanted& it) { return (it.type == 0 || it.type == type) && modified > it.since; };
    if (std::ranges::none_of(wanted, fits)) continue;

    const size_t name = path.rfind('/') + 1;
    Json& row = rows.emplace_back();
    row["id"] = std::to_string(entry[Id].get<int64_t>());
    row["directory"] = path.substr(0, name);
    row["name"] = path.substr(name);
    row["type"] = std::to_string(type);
    row["modified"] = std::to_string(modified);
  }
  return rows.empty() ? Reply("MISS") : Reply(rows);
}

Reply sendFile(Call& call, const std::string& path) {
  const fs::path root = fs::canonical(call.world.content() / "served");
  const fs::path file = fs::weakly_canonical(root / path);
  require(file.native().starts_with(root.native() + "/") && is_regular_file(file));
  return {readFile(file), "application/octet-stream"};
}

}  // namespace

void addFiles(Registry& registry) {
  std::random_device entropy;
  const std::string token = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());

  registry.onSql("SELECT * FROM `loadfiles` WHERE {} LIMIT 0 , 99999;", listFiles);
  registry.onGet("/token", [token](Call&, const auto&) { return token; });
  registry.onGet("/file", [token](Call& call, const auto&) {
    require(call.query.has("token") && call.query.text("token") == token);
    return sendFile(call, call.query.text("path"));
  });

  // For the developers' download bench, which knows no token.
  registry.onSql("SELECT * FROM `loadfiles` WHERE flag=1 AND modified>{} LIMIT 0 , 9999;",
                 [](Call& call, const auto& values) { return listFiles(call, {"modified > " + values.at(0)}); });
  registry.onGet("/testfiles/{}", [](Call& call, const auto& values) { return sendFile(call, values.at(0)); });
}

}  // namespace tulvex::dev
