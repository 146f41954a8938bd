// Stand-ins for the servers that the settings leave unset. They answer in process and in the server's own format, so
// the game works offline and nothing leaves the machine unless it is configured to.
#pragma once

#include <string>

#include "io/Http.h"

namespace LocalServices {

/// Serves the default addresses of io/Addresses.h. A configured address never matches one of them.
void install(const std::string& contentFolder);

/// The files below `folder`, and nothing outside it.
Http::LocalReply serveContent(const std::string& folder, const std::string& path);
Http::LocalReply serveTime();
/// Keeps each user's data as a file in `folder`.
Http::LocalReply serveCloudSave(const std::string& folder, const std::string& path, const std::string& body);

}  // namespace LocalServices
