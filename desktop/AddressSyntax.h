// Server and page addresses come from the settings file and the command line, and go to the HTTP client and the
// system's browser. Each is read whole: a scheme of http or https, a host name or an IPv4 or bracketed IPv6 address,
// an optional port from 1 to 65535, then a path of the characters that an address may hold unescaped. Spaces, control
// characters and whatever is not ASCII are refused anywhere, so that no address can carry a second header line or hide
// a second host. A server's address is the base of the paths that the game requests, so it ends with its path: no
// query, no fragment.
#pragma once

#include <string>
#include <string_view>

/// Why `address` cannot be used, in words for one line of the terminal; empty when it can.
std::string findAddressFault(std::string_view address);

/// The same for the address of a server.
std::string findBaseAddressFault(std::string_view address);

/// `text` with its control characters written out, and cut short, for one line of the terminal.
std::string showOnOneLine(std::string_view text);
