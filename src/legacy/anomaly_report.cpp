#include "legacy/anomaly_report.h"

#include <fmt/core.h>

#include "app/app.h"

namespace tulvex::legacy {
namespace {

/// Gives the account that this device is bound to, or minus the present one when it has none.
void lookUpAccount(App& app, const std::function<void(int64_t)>& then, const Action& onFailure = {}) {
  const auto read = [](const Json& row) { return row["id"].toInt64(); };
  app.server.loadDB(
      "ids", "first", {.condition = {{"oudid", app.player.UDID}}},
      Server::answering<int64_t>({"NoData"}, read, [&app, then, onFailure](const Answer<int64_t>& account) {
        // Only a row, or the word for none, tells which account the device is bound to.
        const bool told = account || account.is("NoData");
        if (told) then(account ? *account : -app.player.AID);
        if (!told && onFailure) onFailure();
      }));
}

}  // namespace

void blackLog(App& app, int anomalyCase) {
  lookUpAccount(app, [&app, anomalyCase](int64_t account) {
    app.server.getDBsql(
        fmt::format("INSERT INTO `black` ( `id` ,`mid` ,`case` ,`created` ) VALUES (NULL , {} , {} , {});", account,
                    anomalyCase, app.clock.TimeMaster),
        [&app](const Reply& reply) { app.print(reply.failed() ? "An anomaly report failed" : "Reported an anomaly"); });
  });
}

void udidCheckFunc(App& app, int anomalyCase, Action onOk, Action onRefused) {
  const auto judge = [=, &app](int64_t account) {
    if (account != app.player.AID) blackLog(app, anomalyCase);
    if (const Action& next = account == app.player.AID ? onOk : onRefused) next();
  };
  lookUpAccount(app, judge, onRefused);
}

}  // namespace tulvex::legacy
