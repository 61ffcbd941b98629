#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Enum.h"

namespace velmora {

VELMORA_ENUM(NetworkType, Unknown, IPv4, IPv6);

struct EndPoint {
  std::string Address;
  int Port = 0;
};

// One outgoing TCP connection that never blocks. Failures are thrown as std::system_error.
class TcpSocket {
 public:
  static NetworkType TypeOf(const std::string& ipAddress);

  // Starts to connect.
  explicit TcpSocket(const EndPoint& remote);
  ~TcpSocket();

  // True once the connection stands.
  bool PollConnect();
  // The number of bytes that the system took.
  size_t Write(std::string_view bytes);
  // The number of bytes that had arrived; nothing at the end of the stream.
  std::optional<size_t> Read(std::span<char> buffer);

  EndPoint Local() const;
  const EndPoint& Remote() const { return m_Remote; }

 private:
  struct State;

  EndPoint m_Remote;
  std::unique_ptr<State> m_State;
};

}  // namespace velmora
