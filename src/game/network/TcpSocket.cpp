/*
 * Runs an asio socket without a thread of its own, for a caller that polls it every frame. The
 * constructor starts the connection, and its outcome is recorded only while `PollConnect` runs the
 * context. Once that has returned true, `Write` and `Read` move what the system allows at the
 * moment and report zero rather than wait.
 */
#include "game/network/TcpSocket.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <limits>
#include <system_error>

namespace velmora {

using asio::ip::tcp;

// The context comes first because the socket is built on it and must be destroyed before it.
struct TcpSocket::State {
  asio::io_context Context{1};
  tcp::socket Socket{Context};
  std::optional<std::error_code> ConnectResult;
};

// Only a literal address parses; a host name is not resolved and gives Unknown.
NetworkType TcpSocket::TypeOf(const std::string& ipAddress) {
  std::error_code error;
  const auto address = asio::ip::make_address(ipAddress, error);
  if (error) return NetworkType::Unknown;
  return address.is_v6() ? NetworkType::IPv6 : NetworkType::IPv4;
}

TcpSocket::TcpSocket(const EndPoint& remote) : m_Remote(remote), m_State(std::make_unique<State>()) {
  // Without this check the cast below would wrap: port 70000 would become 4464. The error is
  // stored, so it is `PollConnect` that throws it, not the constructor.
  if (remote.Port < 0 || remote.Port > std::numeric_limits<uint16_t>::max()) {
    m_State->ConnectResult = std::make_error_code(std::errc::invalid_argument);
    return;
  }
  const tcp::endpoint target(asio::ip::make_address(remote.Address), static_cast<uint16_t>(remote.Port));
  m_State->Socket.open(target.protocol());
  m_State->Socket.non_blocking(true);
  // The channel batches a frame's requests itself, so further delay would only add latency.
  m_State->Socket.set_option(tcp::no_delay(true));
  // The handler never runs inside this call, even when connecting fails at once. It captures the
  // heap-allocated state, whose address stays fixed.
  m_State->Socket.async_connect(target,
                                [state = m_State.get()](std::error_code result) { state->ConnectResult = result; });
}

TcpSocket::~TcpSocket() {
  // Shutting down a socket that never connected gives an error, and a destructor must not throw.
  std::error_code ignored;
  m_State->Socket.shutdown(tcp::socket::shutdown_both, ignored);
}

bool TcpSocket::PollConnect() {
  // Runs only handlers that are ready and returns at once. The stored result remains, so later
  // calls give the same answer.
  m_State->Context.poll();
  if (!m_State->ConnectResult) return false;
  if (*m_State->ConnectResult) throw std::system_error(*m_State->ConnectResult);
  return true;
}

size_t TcpSocket::Write(std::string_view bytes) {
  std::error_code error;
  const size_t count = m_State->Socket.write_some(asio::buffer(bytes.data(), bytes.size()), error);
  // A full send buffer is no failure: the count is then 0, and the caller keeps the bytes for its
  // next try.
  if (error && error != asio::error::would_block) throw std::system_error(error);
  return count;
}

std::optional<size_t> TcpSocket::Read(std::span<char> buffer) {
  std::error_code error;
  const size_t count = m_State->Socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
  if (error == asio::error::eof) return std::nullopt;
  if (error && error != asio::error::would_block) throw std::system_error(error);
  return count;
}

EndPoint TcpSocket::Local() const {
  const tcp::endpoint local = m_State->Socket.local_endpoint();
  return {local.address().to_string(), local.port()};
}

}  // namespace velmora
