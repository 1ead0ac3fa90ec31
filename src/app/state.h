#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tulvex {

/// Who is playing and what the header shows. The title scene fills it, and replies overwrite it.
struct Player {
  std::string UDID;  ///< The device id: a secret, never logged. "" until the title scene.
  int64_t AID = 0;
  std::string NAME;
  int LEVEL = 0;
  int EXP = 0;
  int NEXTEXP = 0;
  int UNITLV = 0;  ///< The heroes' level cap.
  int AVATAR = 0;
  int64_t MONEY = 0;
  int64_t GEM = 0;
  int STAMINA = 0;
  int STAMINA_MAX = 0;
  int64_t STAMINA_TIME = 0;
  int VIPLV = 0;
  int64_t GUILDID = 0;
  std::string GUILDNAME;
};

/// A part of the credits: rows of two cells, or one text.
struct CreditSection {
  std::string title;
  std::vector<std::pair<std::string, std::string>> rows;
  std::optional<std::string> text;
};

/// The operator's record of the app, with the per-store fields of this build's store.
struct AppRecord {
  std::map<std::string, std::string> server;  ///< Table name to server name.
  std::vector<std::string> loadserver;        ///< Hosts among which requests are spread.
  std::string fileDLurl, tokenurl;
  std::string supurl, menqurl, infourl, comurl, enqurl;
  std::vector<CreditSection> credit;
  double ver = 0;  ///< The newest version of the app.
  std::string updateMessage;
  std::string url;   ///< The app's page in the store.
  bool open = true;  ///< False during maintenance.
  std::string closeMessage;
};

/// The server that this run has logged into.
struct Login {
  std::string SERVER_MAIN_NAME;
  std::string SERVER_SQL_NAME;
  AppRecord APPMASTERS;
};

}  // namespace tulvex
