/*
 * Reads a request file whole and strips trailing line ends; an empty file gives an empty string,
 * not nullopt.
 */
#include "hostcheck/RequestFiles.h"

#include "host/HostFiles.h"

std::optional<std::string> ReadRequest(const std::string& path) {
    std::string request;
    if (!FileExists(path) || !ReadWholeFile(path, request)) return std::nullopt;
    while (!request.empty() && (request.back() == '\n' || request.back() == '\r'))
        request.pop_back();
    return request;
}
