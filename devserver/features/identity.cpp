// The table `ids`, which binds accounts to devices: registering, the transfer password, and transfers.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "devserver/registry.h"
#include "devserver/table_gateway.h"
#include "devserver/text.h"

namespace tulvex::dev {
namespace {

// Five digits fall to a patient guesser, so an account takes only a few wrong ones an hour.
constexpr int kWrongPasswordsAllowed = 5;
constexpr int64_t kWrongPasswordWindow = 3600;

/// An account's record of the last transfer: `claimant` is the device that gave the right password, and `done` is
/// set once it has moved the account.
Json& transferOf(World& world, const Account& account) { return world.document(account, "transfer"); }

bool isClaimant(Call& call, const Account& account) {
  return !call.device.empty() && transferOf(call.world, account).value("claimant", "") == call.device;
}

Reply rowOf(const Account& account, const std::string& device) {
  return Json{{"id", std::to_string(account.id)}, {"oudid", device}, {"pass", account.password}};
}

Reply loadByDevice(Call& call, const std::string& device) {
  const Account* account = call.world.findDevice(device);
  if (!account) return "NoData";
  require(device == call.device || isClaimant(call, *account));
  return rowOf(*account, device);
}

/// The wrong passwords given for the account within the last hour, each with its time.
Json& wrongPasswords(World& world, const Account& account) {
  Json& tries = world.document(account, "wrongPasswords")["tries"];
  if (!tries.is_array()) tries = Json::array();
  const int64_t since = world.now() - kWrongPasswordWindow;
  tries.erase(std::remove_if(tries.begin(), tries.end(),
                             [&](const Json& wrong) { return wrong.at("time").get<int64_t>() <= since; }),
              tries.end());
  return tries;
}

/// After five wrong passwords within an hour every try is refused, the right one too, until the oldest is an hour old.
/// The same wrong one again counts once, as a resend of a lost reply would give it.
Reply loadByPassword(Call& call, AccountId id, const std::string& password) {
  require(!call.device.empty());
  const Account* account = call.world.findAccount(id);
  if (!account) return "NoData";
  Json& wrong = wrongPasswords(call.world, *account);
  if (wrong.size() >= kWrongPasswordsAllowed) return "NoData";
  if (password.empty() || account->password != password) {
    const auto same = [&](const Json& entry) { return entry.at("password") == password; };
    if (std::none_of(wrong.begin(), wrong.end(), same)) {
      wrong.push_back({{"time", call.world.now()}, {"password", password}});
    }
    return "NoData";
  }
  transferOf(call.world, *account) = {{"claimant", call.device}};
  return rowOf(*account, "");  // the owner's device id is a secret of its own
}

Reply load(Call& call) {
  const Columns key = gatewayKey(call.query);
  if (key.contains("oudid")) return loadByDevice(call, key.at("oudid"));
  const AccountId id = parseInteger(key.at("id"));
  if (key.contains("pass")) return loadByPassword(call, id, key.at("pass"));
  require(call.player().id == id);
  return rowOf(call.player(), call.device);
}

Reply registerDevice(Call& call, const std::string& device) {
  require(!device.empty() && device == call.device);
  if (!call.world.findDevice(device)) call.world.addPlayer(device);
  return "INSERT";
}

Reply rebind(Call& call, Account& account, const std::string& device) {
  require(isClaimant(call, account) && !device.empty());
  Json& transfer = transferOf(call.world, account);
  if (transfer.contains("done")) {
    require(account.device == device);  // the same request again, its reply having been lost
    return "UPDATE";
  }
  require(!call.world.findDevice(device));
  account.device = device;
  account.password.clear();
  transfer["done"] = true;
  return "UPDATE";
}

Reply setPassword(Call& call, Account& account, const std::string& password) {
  require(call.player().id == account.id);
  account.password = password;
  transferOf(call.world, account) = Json::object();
  return "UPDATE";
}

Reply save(Call& call) {
  const std::string id = gatewayKey(call.query).at("id");
  const Columns values = gatewayValues(call.query);
  if (id.empty()) return registerDevice(call, values.at("oudid"));
  Account& account = call.world.account(parseInteger(id));
  return values.contains("oudid") ? rebind(call, account, values.at("oudid"))
                                  : setPassword(call, account, values.at("pass"));
}

}  // namespace

void addIdentity(Registry& registry) {
  registry.on(kTableGateway, "findCase@load&table@ids", load, Access::Public);
  registry.on(kTableGateway, "findCase@save&table@ids", save, Access::Public);
}

}  // namespace tulvex::dev
