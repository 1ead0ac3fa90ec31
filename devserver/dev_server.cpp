#include "devserver/dev_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "devserver/features/login.h"
#include "devserver/registry.h"
#include "devserver/store.h"
#include "devserver/text.h"
#include "devserver/trace.h"

namespace tulvex::dev {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kThreads = 16;  // more than the ten downloads that a client runs at once
constexpr int kBacklog = 128;
constexpr size_t kLargestBody = 16 << 20;
constexpr int kOk = 200;
constexpr int kPartial = 206;
constexpr int kNotFound = 404;
constexpr size_t kRecentRequests = 100;  // per account: far more than a client resends
constexpr const char* kRequestIdHeader = "Idempotency-Key";

/// A request with its envelope taken off.
struct Request {
  Exchange exchange;
  std::string device;
  std::string host;
  std::string requestId;  // from the Idempotency-Key header; empty for a read
  bool wellFormed = true;
  std::string path;        // of a GET; empty for a POST
  std::string parameters;  // of a GET, as query text
};

Request requestFrom(const httplib::Request& http) {
  Request request{.host = http.get_header_value("Host"), .requestId = http.get_header_value(kRequestIdHeader)};
  request.exchange.headers = {http.headers.begin(), http.headers.end()};
  return request;
}

/// The body is "QUERY=DEVICE", or at the SQL gateway "sql=TEXT&val=DEVICE".
Request decodePost(const httplib::Request& http, std::string body) {
  Request request = requestFrom(http);
  request.exchange.endpoint = http.path.substr(http.path.rfind('/') + 1);
  std::string_view form = body;
  std::string_view separator = "=";
  if (request.exchange.endpoint == kSqlGateway && form.starts_with("sql=")) {
    form.remove_prefix(form.find('=') + 1);
    separator = "&val=";
  }
  try {
    const size_t end = form.find(separator);
    request.exchange.query = formDecode(form.substr(0, end));
    if (end != std::string_view::npos) request.device = formDecode(form.substr(end + separator.size()));
  } catch (const std::invalid_argument&) {
    request.wellFormed = false;
  }
  request.exchange.body = std::move(body);
  return request;
}

Request decodeGet(const httplib::Request& http) {
  Request request = requestFrom(http);
  request.requestId.clear();  // a GET changes nothing
  request.path = http.path.starts_with('/') ? http.path : "/";
  request.exchange.endpoint = split(request.path, "/").at(1);
  request.exchange.query = request.path;
  for (const auto& [key, value] : http.params) {
    const bool first = request.parameters.empty();
    request.parameters += fmt::format("{}{}@{}", first ? "" : "&", key, value);
    request.exchange.query += fmt::format("{}{}={}", first ? "?" : "&", key, value);
  }
  return request;
}

/// Promises `body` and one byte more, sends its first `count` bytes (those of them in the range asked for) and hangs up.
void breakOff(httplib::Response& response, const std::string& body, size_t count) {
  response.set_content_provider(body.size() + 1, "text/plain",
                                [part = body.substr(0, count)](size_t offset, size_t, httplib::DataSink& sink) {
                                  if (offset < part.size()) sink.write(part.data() + offset, part.size() - offset);
                                  return false;
                                });
}

/// A text packed as a client that accepts gzip may ask for it.
std::string gzipped(const std::string& text) {
  std::string packed;
  httplib::detail::gzip_compressor().compress(text.data(), text.size(), true, [&](const char* data, size_t size) {
    packed.append(data, size);
    return true;
  });
  return packed;
}

/// Over the link, in pieces of a tenth of a second or of a byte, for as long as the client waits for it. It is packed
/// when the client asks for that, as the library packs the replies that it sends whole.
void trickle(httplib::Response& response, Reply reply, const std::shared_ptr<Link>& link, bool pack) {
  if (pack) {
    reply.body = gzipped(reply.body);
    response.set_header("Content-Encoding", "gzip");
  }
  const size_t piece = std::max(1, link->bytesPerSecond() / 10);
  response.status = reply.status;
  response.set_content_provider(
      reply.body.size(), reply.type,
      [body = std::move(reply.body), piece, link](size_t offset, size_t, httplib::DataSink& sink) {
        // A client that has hung up takes no more turns on the link.
        if (offset >= body.size() || !sink.is_writable()) return false;
        const size_t size = std::min(piece, body.size() - offset);
        link->pass(size);
        return sink.write(body.data() + offset, size);
      });
}

/// Whether the client asked for a packed reply of a kind worth packing, and not for a part of it.
bool wantsPacked(const Exchange& exchange, const Reply& reply) {
  const auto accepted = exchange.headers.find("Accept-Encoding");
  const bool packable = reply.type.starts_with("text/") || reply.type.starts_with("application/json");
  return packable && !exchange.headers.contains("Range") && accepted != exchange.headers.end() &&
         accepted->second.find("gzip") != std::string::npos;
}

std::filesystem::path stateFile(const std::filesystem::path& home) {
  if (home.empty()) return {};
  create_directories(home);
  return home / "world.sqlite";
}

}  // namespace

void Link::pass(size_t bytes) {
  using namespace std::chrono;
  const auto turn = duration_cast<steady_clock::duration>(duration<double>(double(bytes) / bytesPerSecond_));
  steady_clock::time_point passed;
  {
    const std::lock_guard lock(mutex_);
    idle_ = std::max(idle_, steady_clock::now()) + turn;
    passed = idle_;
  }
  std::this_thread::sleep_until(passed);
}

class DevServer::Impl {
 public:
  explicit Impl(const ServerOptions& options) : store_(stateFile(options.home)), world_(options, registry_, store_) {
    edit([](World& world) { world.populate(); });
    if (!options.trace.empty()) {
      trace_.open(options.trace, std::ios::app);
      if (!trace_) throw std::runtime_error("cannot write " + options.trace.string());
    }
    route();
    listen(options.port);
  }

  ~Impl() {
    http_.stop();
    listener_.join();
  }

  int port() const { return port_; }
  const Registry& registry() const { return registry_; }

  std::map<std::string, int> actions() {
    const std::lock_guard lock(worldMutex_);
    return actions_;
  }

  void intercept(Interceptor interceptor) {
    const std::lock_guard lock(watchMutex_);
    interceptor_ = std::move(interceptor);
  }

  void edit(const std::function<void(World&)>& change) {
    const std::lock_guard lock(worldMutex_);
    try {
      change(world_);
      store_.commit();
    } catch (...) {
      store_.rollback();
      throw;
    }
  }

  Reply answer(const Request& request) {
    Reply reply = "error";
    try {
      require(request.wellFormed);
      bool acted = false;
      edit([&](World&) {
        const std::optional<Reply> first = firstReply(request);
        acted = !first;
        reply = first ? *first : dispatch(request);
        if (acted) remember(request, reply);
      });
      return reply;
    } catch (const Refusal& refusal) {
      reply = refusal.reply;
    } catch (const std::exception& fault) {
      fmt::print(stderr, "server: {}: {}\n", request.exchange.endpoint, fault.what());
      reply = "error";
    }
    if (!request.path.empty()) reply.status = kNotFound;
    return reply;
  }

 private:
  Reply dispatch(const Request& request) {
    const Exchange& exchange = request.exchange;
    const bool isGet = !request.path.empty();
    const bool isSql = exchange.endpoint == kSqlGateway;
    const Query query(isGet || isSql ? request.parameters : exchange.query);
    Call call{world_, query, request.device, request.host};
    if (isGet) return registry_.answerGet(request.path, call);
    return isSql ? registry_.answerSql(exchange.query, call) : registry_.answerCommand(exchange.endpoint, call);
  }

  /// The sender's recent commands, oldest first: each its request id and the reply it was given.
  Json* recentRequests(const Request& request) {
    if (request.requestId.empty()) return nullptr;
    const Account* sender = world_.findDevice(request.device);
    return sender ? &world_.document(*sender, "requests")["recent"] : nullptr;
  }

  /// The reply already given to a command with this request id, which is not to be acted on again. An id that came
  /// with another command is refused.
  std::optional<Reply> firstReply(const Request& request) {
    const Json* recent = recentRequests(request);
    if (!recent || !recent->is_array()) return std::nullopt;
    for (const Json& entry : *recent) {
      if (entry.at("id") != request.requestId) continue;
      require(entry.at("command") == commandOf(request));
      return Reply(entry.at("body").get<std::string>(), entry.at("type").get<std::string>());
    }
    return std::nullopt;
  }

  static std::string commandOf(const Request& request) {
    return request.exchange.endpoint + "\n" + request.exchange.query;
  }

  /// Kept in the transaction of the handler, so that a refusal or a fault, which undo it, keep no reply either.
  void remember(const Request& request, const Reply& reply) {
    Json* recent = recentRequests(request);
    if (!recent) return;
    if (!recent->is_array()) *recent = Json::array();
    recent->push_back(
        {{"id", request.requestId}, {"command", commandOf(request)}, {"body", reply.body}, {"type", reply.type}});
    if (recent->size() > kRecentRequests) recent->erase(recent->begin());
    ++actions_[request.requestId];
  }

  Interception watch(const Exchange& exchange) {
    const std::lock_guard lock(watchMutex_);
    if (trace_.is_open()) trace_ << traceText(exchange.endpoint) << '\t' << traceText(exchange.query) << std::endl;
    return interceptor_ ? interceptor_(exchange) : Interception{};
  }

  void serve(const Request& request, httplib::Response& response) {
    const Interception wish = watch(request.exchange);
    if (wish.action == Interception::DropBefore) return breakOff(response, "", 0);

    const Reply reply = wish.action == Interception::Answer ? Reply(wish.body) : answer(request);
    if (wish.action == Interception::DropAfter) return breakOff(response, reply.body, 0);
    if (wish.action == Interception::CutShort) return breakOff(response, reply.body, reply.body.size() / 2);
    if (wish.action == Interception::Trickle) {
      const auto link = wish.link ? wish.link : std::make_shared<Link>(wish.bytesPerSecond);
      return trickle(response, reply, link, wantsPacked(request.exchange, reply));
    }
    response.status = wish.action == Interception::Answer ? wish.status : reply.status;
    response.set_content(reply.body, reply.type);
  }

  void route() {
    http_.Get(".*", [this](const httplib::Request& http, httplib::Response& response) {
      serve(decodeGet(http), response);
      // The library sends the range asked for, but under the status set here.
      if (!http.ranges.empty() && response.status == kOk) response.status = kPartial;
    });
    // Read by hand: the library refuses form bodies as large as a replay.
    http_.Post(".*",
               [this](const httplib::Request& http, httplib::Response& response, const httplib::ContentReader& read) {
                 std::string body;
                 const bool whole = !http.is_multipart_form_data() && read([&](const char* data, size_t size) {
                   body.append(data, size);
                   return true;
                 });
                 Request request = decodePost(http, std::move(body));
                 request.wellFormed &= whole;
                 serve(request, response);
               });
  }

  void listen(int port) {
    http_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http_.set_tcp_nodelay(true);
    http_.set_payload_max_length(kLargestBody);
    // An idle kept-alive connection would hold a thread, and hold up the end of every test.
    http_.set_keep_alive_max_count(1);
    http_.set_socket_options([this](int socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      socket_ = socket;
    });

    port_ = port == 0 ? http_.bind_to_any_port(kLoopback) : http_.bind_to_port(kLoopback, port) ? port : -1;
    if (port_ < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    ::listen(socket_, kBacklog);  // the library's own queue is shorter than one burst of requests
    listener_ = std::thread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::yield();
  }

  std::mutex worldMutex_;
  Registry registry_;
  Store store_;
  World world_;

  std::map<std::string, int> actions_;  // guarded by worldMutex_

  std::mutex watchMutex_;
  Interceptor interceptor_;
  std::ofstream trace_;

  httplib::Server http_;
  std::thread listener_;
  int socket_ = -1;
  int port_ = 0;
};

DevServer::DevServer(ServerOptions options) : impl_(std::make_unique<Impl>(options)) {}

DevServer::~DevServer() = default;

int DevServer::port() const { return impl_->port(); }

std::string DevServer::host() const { return fmt::format("{}:{}", kLoopback, port()); }

void DevServer::intercept(Interceptor interceptor) { impl_->intercept(std::move(interceptor)); }

std::optional<Account> DevServer::account(AccountId id) {
  std::optional<Account> copy;
  edit([&](World& world) {
    if (const Account* found = world.findAccount(id)) copy = *found;
  });
  return copy;
}

std::optional<Account> DevServer::accountOfDevice(const std::string& device) {
  std::optional<Account> copy;
  edit([&](World& world) {
    if (const Account* found = world.findDevice(device)) copy = *found;
  });
  return copy;
}

void DevServer::edit(const std::function<void(World&)>& change) { impl_->edit(change); }

void DevServer::editAccount(AccountId id, const std::function<void(Account&)>& change) {
  edit([&](World& world) { change(world.account(id)); });
}

AccountId DevServer::addPlayer(const std::string& device) {
  AccountId id = 0;
  edit([&](World& world) { id = world.addPlayer(device).id; });
  return id;
}

std::string DevServer::ask(const std::string& endpoint, const std::string& query, const std::string& device,
                           const std::string& requestId) {
  return impl_->answer({.exchange = {endpoint, query}, .device = device, .host = host(), .requestId = requestId}).body;
}

bool DevServer::answersAt(const std::string& endpoint) const { return impl_->registry().answersAt(endpoint); }

std::map<std::string, int> DevServer::actions() { return impl_->actions(); }

void DevServer::setAppField(const std::string& name, const std::string& value) {
  edit([&](World& world) { overrideAppField(world, name, value); });
}

}  // namespace tulvex::dev
