// The table `black`, to which clients report anomalies of their accounts.
#include <nlohmann/json.hpp>

#include "devserver/registry.h"
#include "devserver/text.h"

namespace tulvex::dev {

void addAnomalies(Registry& registry) {
  registry.onSql("INSERT INTO `black` ( `id` ,`mid` ,`case` ,`created` ) VALUES (NULL , {} , {} , {});",
                 [](Call& call, const std::vector<std::string>& values) {
                   require(parseInteger(values.at(0)) == call.player().id);
                   call.document("anomalies")["cases"].push_back(parseInt(values.at(1)));
                   return "null";
                 });
}

}  // namespace tulvex::dev
