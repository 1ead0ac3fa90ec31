#pragma once

#include <string>

/// Where this checkout keeps what its programs read as they run. The folders are known only to places.cpp, so that
/// the rest compiles the same in every checkout and checkouts share one compiler cache.
namespace tulvex::places {

/// The settings and texts that come with the source.
const std::string& data();
/// The painted content: "/served" is what the server offers, "/resources" what the client is built with.
const std::string& content();
/// The play scripts.
const std::string& plays();
/// The script driver program.
const std::string& driver();

}  // namespace tulvex::places
