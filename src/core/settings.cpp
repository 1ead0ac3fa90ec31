/*
 * Turns a JSON settings file into a `Settings` value, throwing std::runtime_error at the first
 * required value that is absent. Addresses go through one helper that puts the given host in place
 * of the file's default one, so that default is read before them. Optional texts, lists and
 * switches fall back to empty or false.
 */
#include "core/settings.h"

#include <fmt/core.h>

#include "core/files.h"
#include "core/json.h"
#include "core/text.h"

namespace tulvex {
namespace {

DeviceCase readDeviceCase(const std::string& name) {
  if (name == "iOS") return DeviceCase::iOS;
  if (name == "Google") return DeviceCase::Google;
  if (name == "amazon") return DeviceCase::amazon;
  if (name == "ausp") return DeviceCase::ausp;
  throw std::runtime_error(fmt::format("The setting deviceCase cannot be \"{}\".", name));
}

// An item that is neither a text nor a number becomes "" and keeps its place; an absent list gives
// an empty vector.
std::vector<std::string> readTexts(const Json& list) {
  return list.list([](const Json& item) { return item.toText(""); });
}

}  // namespace

Settings Settings::load(const std::string& file, const std::string& host) {
  const auto text = readFile(file);
  if (!text) throw std::runtime_error(fmt::format("The settings file {} cannot be read.", file));
  const Json json = Json::parse(*text);
  // A file that is not JSON parses to an absent value, so it fails here too, at the first key
  // asked for.
  const auto need = [&](const std::string& key) {
    const auto value = json[key].maybeText();
    if (!value) throw std::runtime_error(fmt::format("The settings file {} does not give {}.", file, key));
    return *value;
  };
  const std::string defaultHost = need("url_main_name");
  // With the default host "old" and the host "new", "old/php" becomes "new/php"; an address
  // without the default host stays as it is.
  const auto address = [&](const std::string& key) {
    return host.empty() ? need(key) : replaceAll(need(key), defaultHost, host);
  };
  const auto optionalAddress = [&](const std::string& key) { return json[key].present() ? address(key) : ""; };

  Settings settings{
      .url_php = address("url_php"),
      .url_main = address("url_main"),
      .url_main_name = address("url_main_name"),
      .url_main_sql = address("url_main_sql"),
      .url_login_name = host.empty() ? need("url_login_name") : host,
      .serverLoad = need("serverLoad"),
      .AppVersion = need("AppVersion"),
      .deviceCase = readDeviceCase(need("deviceCase")),
      .debug = json["debug"].toBool(),
      .iapTest = json["iapTest"].toBool(),
      .iapDataCheckFlag = json["iapDataCheckFlag"].toBool(),
      .otherStore = json["otherStore"].toBool(),
      .operatorDomains = readTexts(json["operatorDomains"]),
      .url_test_files = optionalAddress("url_test_files"),
      .appurl = optionalAddress("appurl"),
      .adPageBase = optionalAddress("adPageBase"),
      .AdMobID = json["AdMobID"].toText(""),
      .inmobiID = json["inmobiID"].toText(""),
      .nendID = json["nendID"].toText(""),
      .amazonProductId = json["amazonProductId"].toText(""),
      .appleProductList = readTexts(json["appleProductList"]),
      .googleProductList = readTexts(json["googleProductList"]),
      .amazonProductList = readTexts(json["amazonProductList"]),
  };
  // A "url_" key set to null throws here, even one that is optional above.
  for (const auto& [key, value] : json.entries()) {
    if (key.starts_with("url_")) settings.urls[key] = address(key);
  }
  return settings;
}

}  // namespace tulvex
