#pragma once

#include <stdexcept>
#include <string>

namespace velmora {

class HttpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HttpHelper {
  // Posts a form body and returns the answer's text. It blocks for up to 50 seconds, so keep it out of a frame where
  // you can. Throws HttpError when there is no answer or its status is an error.
  static std::string Post(const std::string& url, std::string msg);
};

}  // namespace velmora
