#include "app/server.h"

#include <fmt/core.h>

#include "app/app.h"
#include "core/text.h"
#include "platform/random.h"
#include "ui/windows.h"

namespace tulvex {
namespace {

constexpr int kAttempts = 10;
constexpr int kSqlAttempts = 5;
constexpr int kTries = 6;
constexpr double kRetryMs = 10'000;

HttpRequest formPost(std::string url, std::string body, const std::string& requestId = "") {
  HttpRequest request{.url = std::move(url),
                      .body = std::move(body),
                      .headers = {"Content-Type: application/x-www-form-urlencoded", "Accept-Language: en-US"}};
  if (!requestId.empty()) request.headers.push_back("Idempotency-Key: " + requestId);
  return request;
}

template <class Term>
std::string joinTerms(const Server::Fields& fields, std::string_view separator, Term term) {
  std::vector<std::string> terms;
  for (const auto& [column, value] : fields) terms.push_back(term(column, value));
  return join(terms, separator);
}

std::string equals(const std::string& column, const std::string& value) {
  return fmt::format("`{}`={}", column, value);
}

std::string matches(const std::string& column, const std::string& value) {
  if (!value.empty() && isHanAlphaNum(value)) return equals(column, value);
  return fmt::format("`{}` LIKE '{}'", column, replaceAll(replaceAll(value, "\\", "\\\\"), "'", "\\'"));
}

int64_t readTime(const Reply& reply) {
  const auto time = toInteger(reply.response);
  if (!time || *time <= 0) throw Unusable("expected a time");
  return *time;
}

}  // namespace

Query Server::query(std::string_view key, std::string_view command) const {
  return Query(key, command).add("mid", accountId());
}

int64_t Server::accountId() const { return app_.player.AID; }

std::string Server::address(std::string_view endpoint) const { return app_.settings.url_php + std::string(endpoint); }

std::string Server::firstHeld(const Reply& reply, const std::vector<std::string>& words,
                              const std::vector<std::string>& exactWords) {
  for (const std::string& word : exactWords) {
    if (reply.response == word) return word;
  }
  for (const std::string& word : words) {
    if (reply.holds(word)) return word;
  }
  return "";
}

std::string Server::requestIdFor(Changes changes) { return changes.any() ? secureUuid() : ""; }

std::string Server::requestIdOf(const std::string& url, const std::string& queryText, Changes changes) {
  if (!changes.any()) return "";
  const std::string command = url + "\n" + queryText;
  for (const Unsettled& held : unsettled_) {
    if (held.command == command) return held.requestId;
  }
  return secureUuid();
}

FirstCounts Server::firstCountsOf(const std::string& url, const std::string& queryText) const {
  const std::string command = url + "\n" + queryText;
  for (const Unsettled& held : unsettled_) {
    if (held.command == command) return held.counts;
  }
  return nullptr;
}

// The counts are taken when the command first goes unanswered, before anything is read again: they are those it was
// asked from, unless another command moved the same items while it was on its way, which the overlay prevents.
void Server::holdUnsettled(const Sent& sent) {
  const std::string command = sent.url + "\n" + sent.queryText;
  FirstCounts counts = sent.firstCounts;
  if (!counts && sent.changes.has(Change::Items)) counts = std::make_shared<const ItemCounts>(app_.local.itemCounts());
  std::erase_if(unsettled_, [&](const Unsettled& held) { return held.command == command; });
  unsettled_.push_back({command, sent.requestId, std::move(counts)});
  if (unsettled_.size() > kUnsettledKept) unsettled_.erase(unsettled_.begin());
}

// Any reply that the server gave settles the command: it either acted and keeps that reply for the id, or refused,
// undid everything and keeps nothing, so that the id is as good as new. A reply of a proxy (a failed status, a page of
// HTML) says nothing of the server and leaves it held.
bool Server::confirm(const Sent& sent) {
  return std::erase_if(unsettled_, [&](const Unsettled& held) { return held.requestId == sent.requestId; }) > 0;
}

bool Server::useReply(const Sent& sent, const Use& use, const Reply& reply) {
  bool used = false;
  app_.local.countFrom(sent.firstCounts.get(), [&] { used = use(reply); });
  return used;
}

void Server::fetchAgain(Changes changes, std::function<void()> then) {
  fetchAgainTelling(changes, [then = std::move(then)](bool) { then(); });
}

void Server::fetchAgainTelling(Changes changes, std::function<void(bool gotThrough)> then) {
  const Changes tables = changes.without(Change::Records);
  if (!tables.any() || !refetch) return then(true);
  reread(tables, [tables, then = std::move(then)](Changes missed) { then(missed != tables); });
}

void Server::reread(Changes parts, std::function<void(Changes missed)> then) {
  const Changes tables = parts.without(Change::Records);
  const auto told = [this, parts, then = std::move(then)](Changes missed) {
    unread_ = unread_.without(parts) | missed;
    tellViews(parts.without(missed), [this, parts, missed, then](bool allThrough) {
      if (parts.has(Change::Records) && !allThrough) unread_ = unread_ | Change::Records;
      then(missed);
      keepTrying();
    });
  };
  if (!tables.any() || !refetch) return told(tables);
  ++rereading_;
  refetch(tables, told);
  --rereading_;
}

void Server::tellViews(Changes read, std::function<void(bool allThrough)> then) {
  std::erase_if(watchers_, [](const Watcher& watcher) { return !watcher.owner; });
  counting(
      [this, read] {
        ++rereading_;
        // A view may open or close others as it draws itself again.
        for (const Watcher& watcher : std::vector<Watcher>(watchers_)) {
          if (watcher.owner && (watcher.parts & read).any()) watcher.redraw(watcher.parts & read);
        }
        --rereading_;
      },
      [then = std::move(then)](int, bool allThrough) { then(allThrough); });
}

void Server::counting(const std::function<void()>& body, std::function<void(int sent, bool allThrough)> then) {
  const auto round = std::make_shared<Round>(Round{.then = std::move(then)});
  const std::shared_ptr<Round> outer = std::exchange(round_, round);
  body();
  round_ = outer;
  round->closed = true;
  if (round->waiting == 0) std::exchange(round->then, {})(round->sent, round->allThrough);
}

void Server::onReread(const Ref<Node>& owner, Changes parts, std::function<void(Changes read)> redraw) {
  watchers_.push_back({owner, parts, std::move(redraw)});
}

// The view that asked may have drawn nothing, or kept what it showed before: it is as stale as after a lost re-read.
void Server::lostRead(Changes reads) {
  unread_ = unread_ | reads;
  keepTrying();
}

// Nothing else may be asked for a while, as when the player only looks: what is unread is tried again now and then.
void Server::keepTrying() {
  if (retrying_ || !unread_.any()) return;
  retrying_ = true;
  app_.stage.content->after(kRetryMs, [this] {
    retrying_ = false;
    readUnread();
  });
}

void Server::readUnread() {
  if (healing_ || !unread_.any()) return;
  healing_ = true;
  reread(unread_, [this](Changes) { healing_ = false; });
}

void Server::command(const std::string& url, const std::string& queryText, Changes changes, Use use, OnReply failed,
                     Changes reads) {
  const Sent sent{.url = url,
                  .queryText = queryText,
                  .requestId = requestIdOf(url, queryText, changes),
                  .changes = changes,
                  .reads = reads,
                  .firstCounts = firstCountsOf(url, queryText)};
  getDBdata(
      url, queryText, [this, sent, use, failed](const Reply& reply) { settle(sent, reply, use, failed); },
      sent.requestId);
}

void Server::settle(const Sent& sent, const Reply& reply, const Use& use, const OnReply& failed) {
  if (reply.delivered) {
    // A command sent again after it went unanswered may bring the first reply, whose additions the device fetched
    // already; so what it changed is fetched once more after the caller has stored it.
    const bool again = confirm(sent);
    if (useReply(sent, use, reply)) return again ? fetchAgain(sent.changes, [] {}) : void();
    return fetchAgain(sent.changes, [this, sent, failed, reply] { fail(sent, reply, failed); });
  }
  if (sent.requestId.empty()) {
    lostRead(sent.reads);
    return failed(reply);
  }
  holdUnsettled(sent);
  // When some of the reads got through, so may the command: a part that did not stays unread, and is read after the
  // resend's reply.
  fetchAgainTelling(sent.changes, [this, sent, use, failed, reply](bool gotThrough) {
    // A reply cut off for its size would come back as large: what it changed is read again, but it is not resent.
    gotThrough && !reply.tooLarge ? resendAfterFetching(sent, use, failed) : fail(sent, reply, failed);
  });
}

// What the command changed of the server's own records is read again by the views that show it. The caller may have
// done so already, telling of the failure; otherwise the views that watch those records are told at once, and when
// a read of either kind does not get through, they are told again at the next chance.
void Server::fail(const Sent& sent, const Reply& reply, const OnReply& failed) {
  if (!sent.changes.any()) return failed(reply);
  counting([&] { failed(reply); },
           [this](int asked, bool allThrough) {
             if (asked > 0 && allThrough) return;
             if (asked > 0) {
               unread_ = unread_ | Change::Records;
               return keepTrying();
             }
             reread(Change::Records, [](Changes) {});
           });
}

// When the server had acted, its first reply comes back, and what that reply adds the fetch-again has brought
// already; so what it changed is fetched once more after the caller has stored it.
void Server::resendAfterFetching(const Sent& sent, const Use& use, const OnReply& failed) {
  getDBdata(
      sent.url, sent.queryText,
      [this, sent, use, failed](const Reply& reply) {
        if (!reply.delivered) return fail(sent, reply, failed);
        confirm(sent);
        if (!useReply(sent, use, reply))
          return fetchAgain(sent.changes, [this, sent, failed, reply] { fail(sent, reply, failed); });
        fetchAgain(sent.changes, [] {});
      },
      sent.requestId);
}

std::string Server::withChosenHost(std::string url) const {
  std::string host = app_.settings.url_main_name;
  if (const std::string& chosen = app_.login.SERVER_MAIN_NAME; !chosen.empty()) {
    url = replaceAll(url, host, chosen);
    host = chosen;
  }
  const auto& spread = app_.login.APPMASTERS.loadserver;
  if (spread.empty()) return url;
  return replaceAll(url, host, spread[app_.platform.random.between(0, static_cast<int>(spread.size()) - 1)]);
}

// What a reply that got through says of the network: what was left unread is read now. The replies to those reads
// start nothing, and the requests sent while views are told count toward their round.
void Server::send(HttpRequest request, OnReply onDone, int attempts) {
  if (!onDone) attempts = 1;
  if (!request.firstSent) request.firstSent = std::chrono::steady_clock::now();
  const bool reread = rereading_ > 0;
  const std::shared_ptr<Round> round = round_;
  if (round) ++round->sent, ++round->waiting;
  sendAttempt(
      request,
      [this, onDone = std::move(onDone), reread, round](const Reply& reply) {
        if (onDone) onDone(reply);
        if (round) {
          round->allThrough &= reply.delivered;
          if (--round->waiting == 0 && round->closed && round->then) {
            std::exchange(round->then, {})(round->sent, round->allThrough);
          }
        }
        if (reply.delivered && !reread) readUnread();
      },
      attempts);
}

void Server::sendAttempt(const HttpRequest& request, const OnReply& onDone, int attemptsLeft) {
  app_.platform.http->send(request, [this, request, onDone, attemptsLeft](const HttpResponse& response) {
    if (response.isError && !response.tooLarge && !response.tooSlow && attemptsLeft > 1) {
      return sendAttempt(request, onDone, attemptsLeft - 1);
    }
    onDone(Reply(response));
  });
}

void Server::getDBdata(const std::string& url, const std::string& queryText, OnReply onDone,
                       const std::string& requestId) {
  post(url, queryText, std::move(onDone), requestId, std::nullopt);
}

void Server::post(const std::string& url, const std::string& queryText, OnReply onDone, const std::string& requestId,
                  std::optional<std::chrono::steady_clock::time_point> firstSent) {
  const std::string& device = app_.player.UDID;
  const std::string body = device.empty() ? escape(queryText) : escape(queryText) + "=" + device;
  HttpRequest request = formPost(withChosenHost(url), body, requestId);
  request.firstSent = firstSent;
  send(std::move(request), std::move(onDone), kAttempts);
}

void Server::retryGetDBdata(const std::string& url, const std::string& queryText,
                            std::function<bool(const Reply&)> onData, std::function<void()> onFailure, Tries tries) {
  app_.gm.loading.playFunc();
  if (!tries.firstSent) tries.firstSent = std::chrono::steady_clock::now();
  post(
      url, queryText,
      [=, this](const Reply& reply) {
        const bool again = (reply.isError || reply.holds("error")) && !reply.tooLarge && !reply.tooSlow;
        if (again && tries.tryNumber < kTries) {
          Tries next = tries;
          ++next.tryNumber;
          return retryGetDBdata(url, queryText, onData, onFailure, next);
        }
        const OnReply failed = [this, url, onFailure](const Reply&) {
          app_.print("A request failed: " + url);
          showNetworkToast(app_);
          if (onFailure) onFailure();
        };
        // The server's refusal on the last try settles the command. It is told as every failure of this request is,
        // but a command's tidying up, which redraws what the server may have changed, is left out: it changed
        // nothing, and nothing is fetched again. Otherwise the overlay stays while what the server may have changed
        // is fetched and the command is sent again.
        const Use use = [this, url, onData, failed, changes = tries.changes](const Reply& last) {
          if (last.refused() && changes.any()) {
            app_.print("A command was refused: " + url);
            showNetworkToast(app_);
            return true;
          }
          if (last.refused()) return failed(last), true;
          app_.gm.loading.stopFunc();
          if (onData(last)) return true;
          if (changes.any()) app_.gm.loading.playFunc();
          return false;
        };
        settle({.url = url,
                .queryText = queryText,
                .requestId = tries.requestId,
                .changes = tries.changes,
                .reads = tries.reads,
                .firstCounts = tries.firstCounts},
               reply, use, failed);
      },
      tries.requestId, tries.firstSent);
}

std::string Server::getServerURL(const std::string& table) const {
  const auto& servers = app_.login.APPMASTERS.server;
  const auto name = servers.find(table);
  if (name == servers.end()) return app_.settings.url_main;
  const auto url = app_.settings.urls.find("url_" + name->second);
  return url == app_.settings.urls.end() ? app_.settings.url_main : url->second;
}

void Server::loadDB(const std::string& table, const std::string& type, const Selection& options, OnReply onDone) {
  Query query("type", type);
  query.add("findCase", "load").add("table", table).add("key", joinTerms(options.condition, " AND ", matches));
  query.add("limit", options.limit).add("offset", options.offset).add("order", options.order);
  readTable(app_.settings.url_main, query.text(), std::move(onDone));
}

// A gateway read is settled as any read is: the caller hears of every outcome, and when no reply came, the server's
// records that the open views show are marked unread, so that they are read again at the next chance.
void Server::readTable(const std::string& url, const std::string& queryText, OnReply onDone) {
  if (!onDone) return getDBdata(url, queryText);
  const Use use = [onDone](const Reply& reply) {
    onDone(reply);
    return true;
  };
  command(url, queryText, {}, use, onDone);
}

void Server::saveDB(const std::string& table, const Fields& keys, const Fields& values, OnReply onDone, bool autoTime,
                    Changes changes) {
  const auto assigns = [](const std::string& column, const std::string& value) { return column + "=" + value; };
  Query query("findCase", "save");
  query.add("table", table).add("key", joinTerms(keys, " AND ", equals));
  query.add("values", joinTerms(values, ";", assigns)).add("autoTime", autoTime ? "true" : "false");
  // Whatever the server answered, its refusal too, is the outcome of the write.
  const auto use = [onDone](const Reply& reply) {
    if (onDone) onDone(reply);
    return true;
  };
  command(getServerURL(table), query.text(), changes, use, [onDone](const Reply& reply) {
    if (onDone) onDone(reply);
  });
}

void Server::getDBcount(const std::string& table, OnReply onDone) {
  const Query query = Query("type", "all").add("findCase", "count").add("table", table);
  readTable(getServerURL(table), query.text(), std::move(onDone));
}

void Server::loadDBrankfb(const std::string& table, const Ranking& options, OnReply onDone) {
  Query query("type", "all");
  query.add("findCase", "rankfb").add("table", table).add("key", options.key).add("val", options.val);
  query.add("timefield", options.timefield).add("time", options.time);
  query.add("limit", options.limit).add("order", options.order);
  readTable(getServerURL(table), query.text(), std::move(onDone));
}

void Server::getDBtime(Done<int64_t> done) {
  readTable(app_.settings.url_main, "getTime", answering<int64_t>({}, readTime, std::move(done)));
}

void Server::getDBsql(const std::string& sqlText, OnReply onDone) {
  const std::string& host = app_.login.SERVER_SQL_NAME;
  const std::string url = host.empty() ? app_.settings.url_main_sql : "http://" + host + "/qxvphp/dbiosql.php";
  const std::string requestId = requestIdFor(sqlText.starts_with("SELECT ") ? Changes() : Change::Records);
  // A read that every attempt lost leaves the records that the open views show unread, as a table read does.
  if (onDone && requestId.empty()) {
    onDone = [this, onDone = std::move(onDone)](const Reply& reply) {
      if (!reply.delivered) lostRead(Change::Records);
      onDone(reply);
    };
  }
  send(formPost(url, "sql=" + escape(sqlText) + "&val=" + escape(app_.player.UDID), requestId), std::move(onDone),
       kSqlAttempts);
}

void NetworkErrorMessage(App& app) {
  app.alert({.title = app.getTextData(2),
             .message = app.getTextData(3),
             .buttons = {app.getTextData(25)},
             .onClose = [&app](int) { app.gm.setView("mode_title"); }});
}

void showNetworkToast(App& app) {
  app.gm.loading.stopFunc();
  makeNoticeWindow(app.ui, "[[ネットワークエラー]]\n通信状態をお確かめの上、再度お試しください", {260, 50});
}

std::string getServerErrorMessage() {
  return "ネットワークエラー\nネットワーク状況の良い場所でプレイしてください。\n頻発する場合は端末の再起動などもお試し"
         "下さい。";
}

}  // namespace tulvex
