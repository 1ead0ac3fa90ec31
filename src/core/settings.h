#pragma once

#include <map>
#include <string>
#include <vector>

namespace tulvex {

/// The store that a build is made for.
enum class DeviceCase { iOS, Google, amazon, ausp };

/// What differs from build to build: addresses, store and switches.
struct Settings {
  std::string url_php;
  std::string url_main;
  std::string url_main_name;  ///< The default host, as it stands inside the addresses.
  std::string url_main_sql;
  std::string url_login_name;
  std::map<std::string, std::string> urls;  ///< Every "url_" key, for the tables that have a server of their own.
  std::string serverLoad;
  std::string AppVersion;
  DeviceCase deviceCase = DeviceCase::Google;
  bool debug = false;
  bool iapTest = false;
  bool iapDataCheckFlag = false;
  bool otherStore = false;
  std::vector<std::string> operatorDomains;
  std::string url_test_files;             ///< Where the developers' download bench fetches from.
  std::string appurl;                     ///< The page behind the house banner.
  std::string adPageBase;                 ///< Scheme and host of the advertising page.
  std::string AdMobID, inmobiID, nendID;  ///< An empty one turns its network off.
  std::string amazonProductId;
  std::vector<std::string> appleProductList, googleProductList, amazonProductList;

  /// Reads a settings file; with a host, that takes the place of the file's default and login hosts. Throws
  /// std::runtime_error, with a sentence for the user, when the file is missing or incomplete.
  static Settings load(const std::string& file, const std::string& host = "");
};

}  // namespace tulvex
