#pragma once

#include <map>
#include <string>

namespace tulvex::dev {

class Query;

using Columns = std::map<std::string, std::string>;

/// The terms of a gateway request's `key`: "`id`=5 AND `oudid` LIKE 'A-1'". Values are only ever compared whole.
Columns gatewayKey(const Query& query);

/// The terms of a gateway write's `values`: "oudid=A-1;pass=".
Columns gatewayValues(const Query& query);

}  // namespace tulvex::dev
