/*
 * Judges an address in steps from coarse to fine and gives the first fault in words, or an empty
 * text. findAddressFault looks at the characters of the whole text, then at the scheme, and hands
 * the part before the path to findAuthorityFault, which parts host from port. findBaseAddressFault
 * runs all of that first and then refuses a query or a fragment. Addresses, hosts and ports are
 * quoted through showOnOneLine, so that a bad one cannot break the line it is printed on.
 */
#include "AddressSyntax.h"

#include <algorithm>
#include <charconv>

#include <arpa/inet.h>
#include <fmt/format.h>

namespace {

constexpr std::size_t kMaxHostLength = 253, kMaxLabelLength = 63;
constexpr int kLargestPort = 65535;

// False for the space too, and for bytes from 0x80 up whether char is signed or not. showOnOneLine
// lets the space back in by itself.
bool isPrintable(char c) {
    return c > ' ' && c < '\x7f';
}

/// What an address may hold unescaped.
bool isAddressCharacter(char c) {
    constexpr std::string_view kMarks = "-._~:/?#[]@!$&'()*+,;=%";
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || kMarks.find(c) != std::string_view::npos;
}

}  // namespace

std::string showOnOneLine(std::string_view address) {
    std::string text;
    // The cut is made in the input: an escaped byte takes four characters, so 200 bytes can still
    // grow to 800.
    for (const char c : address.substr(0, 200)) {
        if (c == '\r') {
            text += "\\r";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == ' ' || isPrintable(c)) {
            text += c;
        } else {
            text += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        }
    }
    return text;
}

namespace {

bool isHostName(std::string_view host) {
    if (host.empty() || host.size() > kMaxHostLength) return false;
    // One trailing dot may end a full name. A lone "." becomes empty here and fails below as an
    // empty label.
    if (host.ends_with('.')) host.remove_suffix(1);
    std::size_t start = 0;
    // The bound is inclusive so that an empty last label is seen: "a.." loses one dot above, and
    // after "a" the loop runs again with start at the end.
    while (start <= host.size()) {
        const std::size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, dot - start);
        const auto isLetterOrDigit = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
        if (label.empty() || label.size() > kMaxLabelLength || label.front() == '-' || label.back() == '-')
            return false;
        if (!std::ranges::all_of(label, [&](char c) { return isLetterOrDigit(c) || c == '-' || c == '_'; })) {
            return false;
        }
        start = dot + 1;
    }
    return true;
}

/// Why the part between the scheme and the path is wrong, or empty.
std::string findAuthorityFault(std::string_view authority) {
    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return "its IPv6 address has no closing ]";
        host = authority.substr(1, close - 1);
        // inet_pton reads up to a terminating zero, which a view into the address does not have.
        const std::string inner(host);
        in6_addr parsed{};
        if (inet_pton(AF_INET6, inner.c_str(), &parsed) != 1) return "its IPv6 address is not one";
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) return "something follows its IPv6 address";
        if (!rest.empty()) port = rest.substr(1);
        // A lone colon leaves port empty, which the check at the end would take for no port given.
        if (rest == ":") return "its port is empty";
    } else {
        // The last colon parts host from port, so "a:b:80" gives the host "a:b", which isHostName
        // refuses for its colon. An IPv6 address without brackets does not get through either.
        if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
            if (port.empty()) return "its port is empty";
        }
        if (host.empty()) return "it names no host";
        if (!isHostName(host)) return fmt::format("its host \"{}\" is not a host name", showOnOneLine(host));
    }
    if (!port.empty()) {
        int number = 0;
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
        // from_chars stops at the first character that is no digit, so "80a" gives 80 but does not
        // reach the end. Too large a number comes back as an error, and "-1" parses but is below
        // 1.
        if (error != std::errc() || end != port.data() + port.size() || number < 1 || number > kLargestPort) {
            return fmt::format("its port {} is not one from 1 to {}", showOnOneLine(port), kLargestPort);
        }
    }
    return "";
}

}  // namespace

std::string findAddressFault(std::string_view address) {
    const auto explain = [&](std::string_view why) {
        return fmt::format("\"{}\" is no http or https address: {}", showOnOneLine(address), why);
    };
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    // The order of these checks picks the reason shown: a byte beyond ASCII or a space would also
    // fail isPrintable and be called a control character.
    if (!std::ranges::all_of(address, isAscii)) {
        return explain("it is not ASCII (a path takes %XX escapes, a host its xn-- form)");
    }
    if (address.find(' ') != std::string_view::npos) return explain("it holds a space");
    if (!std::ranges::all_of(address, isPrintable)) return explain("it holds a control character");
    // Only printable ASCII is left by now, so the character can be quoted as it is.
    if (const auto odd = std::ranges::find_if_not(address, isAddressCharacter); odd != address.end()) {
        return explain(fmt::format("it holds '{}', which must be escaped", *odd));
    }
    std::string_view rest = address;
    if (rest.starts_with("https://")) {
        rest.remove_prefix(8);
    } else if (rest.starts_with("http://")) {
        rest.remove_prefix(7);
    } else {
        return explain("it starts with neither http:// nor https://");
    }
    // Without a path, query or fragment the search gives npos, and substr takes the whole rest. An
    // @ is refused in this part alone; a path may hold one.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return explain("it carries a user name");
    const std::string fault = findAuthorityFault(authority);
    return fault.empty() ? "" : explain(fault);
}

std::string findBaseAddressFault(std::string_view address) {
    if (std::string fault = findAddressFault(address); !fault.empty()) return fault;
    // The first mark names the part, since a ? after a # belongs to the fragment.
    const std::size_t mark = address.find_first_of("?#");
    if (mark == std::string_view::npos) return "";
    return fmt::format("\"{}\" cannot be a server's address: the path of every request would go into its {}",
                       showOnOneLine(address), address[mark] == '?' ? "query (?)" : "fragment (#)");
}
