#pragma once

#include <functional>
#include <map>
#include <string>

namespace velmora::sandbox {

class Realm;

struct HttpRequest {
  std::string Path;
  std::map<std::string, std::string> Fields;   // Of the query and of a posted form.
  std::map<std::string, std::string> Headers;  // By lower-case name.
  std::string Body;
};

struct HttpReply {
  std::string Body;
  int Status = 200;
};

struct HttpRoute {
  std::string Pattern;  // A regular expression for the whole path.
  std::function<HttpReply(Realm&, const HttpRequest&)> Handler;
};

}  // namespace velmora::sandbox
