// The real program, over real sockets.
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <optional>
#include <thread>

#include "base/Files.h"
#include "data/LoginUtil.h"
#include "data/rows/DRRechargetable.h"
#include "data/support/TestTables.h"
#include "messages/PBTypeDB.h"
#include "sandbox/Feature.h"
#include "sandbox_control/SandboxProcess.h"
#include "support/LogCapture.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Opens a fresh HTTP connection for every call and gives the body whatever the status code was, so
// the callers judge success by the text alone.
std::string Post(SandboxProcess& server, const std::string& path, const httplib::Params& form) {
  return httplib::Client("127.0.0.1", server.Port()).Post(path, form).value().body;
}

// Packs the whole string of key=value pairs, joined by &, into one form field in LoginUtil's
// encoding, so the tests can write their requests as plain text.
std::string PostData(SandboxProcess& server, const std::string& path, const std::string& data) {
  return Post(server, path, {{"Data", LoginUtil::EncodeRequestInfo(data)}});
}

// Undoes the two layers of a reply in their order: the URL encoding first, with plus signs read as
// spaces, then LoginUtil's own.
KeyValues Unwrap(const std::string& reply) {
  return LoginUtil::DecodeWebInfo(httplib::detail::decode_url(reply, true)).value();
}

// A game client reduced to one TCP socket. It keeps a reference to its sandbox, because an
// exchange has to step the sandbox to get an answer, so the sandbox must outlive it.
class WireClient {
 public:
  // Gets a token and connects.
  WireClient(SandboxProcess& server, const std::string& identity) : m_Server(server) {
    // The verification has to come before /OnLogin, which gives an empty reply for an identity
    // that was never verified.
    KeyValues verified = Unwrap(PostData(server, "/verifyAccount", "sdkUid=" + identity + "&Token=delayLogin"));
    EXPECT_EQ(verified["sdkUid"] + " " + verified["token"], identity + " delayLogin");
    EXPECT_EQ(verified["loginIp"], server.Address());
    // Kept just as the reply's body has it, without unwrapping, since NcLogin sends it back in
    // that form.
    Token = PostData(server, "/OnLogin", "sdkUid=" + identity);

    // Only the port comes from gateIp, as the text after its last colon: an ending of ":7000"
    // gives 7000. The address is loopback whatever host the reply names.
    sockaddr_in gate{.sin_family = AF_INET,
                     .sin_port = htons(Parse<uint16_t>(Split(verified["gateIp"], ':').back())),
                     .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(m_Socket, reinterpret_cast<sockaddr*>(&gate), sizeof gate), 0);
  }
  ~WireClient() { close(m_Socket); }

  // Without MSG_NOSIGNAL, writing to a connection that the sandbox has closed would raise SIGPIPE
  // and end the test program.
  void Write(std::string_view bytes) { send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  // Lays out a request as a four-byte prefix, a head and the body. The prefix counts itself and
  // the head but not the body, whose size stands in the head as MsgSize: a head of 10 bytes gives
  // a prefix of 14.
  static std::string Frame(const Packet& request) {
    const std::string head =
        Context({.GridId = -1, .MsgId = request.MessageId(), .MsgSize = request.CalculateSize()}).ToBytes();
    const int32_t prefix = CountOf(head) + 4;
    return std::string(reinterpret_cast<const char*>(&prefix), 4) + head + request.ToBytes();
  }

  // The names of what one step brings, then "closed" at the end of the stream. It never waits.
  std::vector<std::string> Exchange(const Packet& request) {
    Write(Frame(request));
    // The read that follows does not wait, so the step has to come between the two and its answers
    // must have arrived by the time it returns.
    m_Server.Step();
    return Read();
  }

  // An incoming message starts with two integers: its size, which includes these eight bytes, and
  // the id of its type. A size of 20 therefore leaves a body of 12 bytes.
  std::vector<std::string> Read() {
    std::vector<std::string> names;
    int32_t header[2];
    ssize_t size;
    // With nothing waiting recv gives -1, and at the end of the stream 0. Both end the loop, and
    // the size left over tells them apart below.
    while ((size = recv(m_Socket, header, sizeof header, MSG_DONTWAIT)) > 0) {
      std::string body(header[0] - sizeof header, '\0');
      // Unlike the header's read, this one waits for all its bytes, since a stream may hand over a
      // body in pieces.
      if (!body.empty()) recv(m_Socket, body.data(), body.size(), MSG_WAITALL);
      Last = PBTypeDB::FindType(header[1])->Create();
      Last->MergeFrom(body);
      names.emplace_back(Last->Class().Name());
    }
    if (size == 0) names.push_back("closed");
    return names;
  }

  // Suits an account that has a character, as it takes the last message to be the snapshot. One
  // that still needs a character would get NsNeedCreateChar there.
  NsRespondUserInfo LogIn() {
    Exchange(NcLogin({.Token = Token}));
    Exchange(NcRequestUserInfo());
    return *Last.As<NsRespondUserInfo>();
  }

  std::string Token;
  // Each message read replaces the one before, so after several only the last can be looked into.
  Ref<Packet> Last;

 private:
  SandboxProcess& m_Server;
  int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(SandboxProcess, CreatesACharacterAndKeepsIt) {
  const TemporaryFolder data;
  const SandboxOptions options{.Veteran = false, .DataFolder = data.Path(), .StartTicks = kUnixEpochTicks};
  {
    SandboxProcess server(options);
    WireClient client(server, "-12345");
    EXPECT_THAT(client.Exchange(NcLogin({.Token = client.Token})), ElementsAre("NsLogin"));
    EXPECT_THAT(client.Exchange(NcRequestUserInfo()), ElementsAre("NsNeedCreateChar"));
    EXPECT_THAT(client.Exchange(NcCreateChar({.Name = "Ada"})), ElementsAre("NsNewAccount", "NsRespondUserInfo"));
    EXPECT_EQ(server.Command("requests"), "Msg.NcLogin Msg.NcRequestUserInfo Msg.NcCreateChar");
    // The hour moves the clock away from StartTicks. The second sandbox gets the same StartTicks,
    // so a snapshot one hour later shows that the saved clock wins over the option.
    server.Step(kTicksPerHour);
  }
  // The block above has ended the first sandbox by now, so the two never use the folder at the
  // same time.
  SandboxProcess server(options);
  const NsRespondUserInfo snapshot = WireClient(server, "-12345").LogIn();
  EXPECT_EQ(snapshot.UserInfo->UserName, "Ada");
  EXPECT_EQ(snapshot.ServerTicks, kUnixEpochTicks + kTicksPerHour);
}

// Whether the realm's save holds a captain.
bool SavesACaptain(const std::filesystem::path& folder) {
  // A missing file counts as empty text, and parsing with exceptions off turns that or a
  // half-written file into a discarded value, which is no object. Both therefore read as no
  // captain yet.
  const auto saved = nlohmann::json::parse(ReadFile(folder / "realm.json").value_or(""), nullptr, false);
  return saved.is_object() && saved.contains("m_Players") && !saved["m_Players"]["keys"].empty();
}

// Gives whether the condition holds within so long, looking every 50 ms.
bool Within(std::chrono::milliseconds most, const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + most;
  while (!condition() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Looks once more after the loop, so a condition that came true during the last sleep still
  // counts. It is also asked again after it has held, so it must bear being repeated.
  return condition();
}

// The sandbox driven step by step saves as it goes, at most a second after a change: killed, it keeps that.
TEST(SandboxProcess, OneKilledInMidRunKeepsWhatItSaved) {
  const TemporaryFolder data;
  const SandboxOptions options{.Veteran = false, .DataFolder = data.Path(), .StartTicks = kUnixEpochTicks};
  const LogCapture log;
  // Held in an optional so that emplace can later destroy the killed sandbox's object before it
  // starts the next one on the same folder.
  std::optional<SandboxProcess> server(std::in_place, options);
  {
    WireClient client(*server, "-12345");
    client.Exchange(NcLogin({.Token = client.Token}));
    client.Exchange(NcRequestUserInfo());
    EXPECT_THAT(client.Exchange(NcCreateChar({.Name = "Ada"})), ElementsAre("NsNewAccount", "NsRespondUserInfo"));
  }
  // It saves within a second of the change; two are plenty.
  EXPECT_TRUE(Within(std::chrono::milliseconds(2000), [&] { return SavesACaptain(data.Path()); }));
  kill(server->ProcessId(), SIGKILL);
  server.emplace(options);
  // Status 137 is 128 plus 9, the number of SIGKILL.
  EXPECT_TRUE(log.Contains("velmora-sandbox ended with status 137"));
  EXPECT_EQ(WireClient(*server, "-12345").LogIn().UserInfo->UserName, "Ada");
}

// A sandbox whose disk fills goes on answering, and saves once there is room again. Its disk is full through a limit
// on the size of the files that it may write, which needs no rights: its writes fail as on a full disk, and the limit
// is raised from here.
TEST(SandboxProcess, AFullDiskCostsItsSavesAndNothingElse) {
  const TemporaryFolder data;
  const SandboxOptions options{.Veteran = false, .DataFolder = data.Path(), .StartTicks = kUnixEpochTicks};
  const LogCapture log;
  rlimit room{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &room), 0);
  // Only the soft limit drops, to 256 bytes. The hard limit stays, since a process without rights
  // could not raise it again.
  const rlimit full{256, room.rlim_max};
  // Both are inherited: a write past the limit then fails rather than killing the sandbox.
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  std::optional<SandboxProcess> server;
  // An exception leaving the test here would skip the two restoring calls below, and the rest of
  // the test program would run under the limit. The failure is noted instead and checked once they
  // are done.
  try {
    server.emplace(options);
  } catch (...) {
    ADD_FAILURE() << "the sandbox did not start";
  }
  // This frees the test program alone: the sandbox inherited its own copy of the limit and keeps
  // it until prlimit changes it.
  setrlimit(RLIMIT_FSIZE, &room);
  std::signal(SIGXFSZ, signal);
  ASSERT_TRUE(server);

  const auto saved = [&] { return SavesACaptain(data.Path()); };
  {
    WireClient client(*server, "-12345");
    client.Exchange(NcLogin({.Token = client.Token}));
    client.Exchange(NcRequestUserInfo());
    EXPECT_THAT(client.Exchange(NcCreateChar({.Name = "Ada"})), ElementsAre("NsNewAccount", "NsRespondUserInfo"));
    // The wait is longer than the second within which a change is saved, so a save must have been
    // due and failed.
    EXPECT_FALSE(Within(std::chrono::milliseconds(1500), saved));
    EXPECT_THAT(client.Exchange(NcSyncStaff()), ElementsAre("NsSyncStaff"));
  }
  // Nothing more comes: the save after the last step fails too, and the next is the sandbox's own.
  EXPECT_FALSE(Within(std::chrono::milliseconds(1500), saved));
  // No request follows, so a save that appears after this comes from the sandbox trying again by
  // itself.
  ASSERT_EQ(prlimit(server->ProcessId(), RLIMIT_FSIZE, &room, nullptr), 0);
  EXPECT_TRUE(Within(std::chrono::milliseconds(3000), saved));
  // Killed, it has lost nothing.
  kill(server->ProcessId(), SIGKILL);
  server.emplace(options);
  EXPECT_EQ(WireClient(*server, "-12345").LogIn().UserInfo->UserName, "Ada");
  // Ends the second sandbox before the log is read, so an error from its closing would show up
  // too. The list holds the kill alone, so the failed saves were not logged as errors.
  server.reset();
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("velmora-sandbox ended with status 137")));
}

TEST(SandboxProcess, TokensNeedVerificationAndWorkOnce) {
  SandboxProcess server;
  EXPECT_EQ(PostData(server, "/OnLogin", "sdkUid=stranger"), "");
  WireClient owner(server, "owner");
  WireClient thief(server, "thief");
  owner.LogIn();
  // The owner's login has used the token up, so the thief is cut off even though the token was
  // genuine.
  EXPECT_THAT(thief.Exchange(NcLogin({.Token = owner.Token})), ElementsAre("closed"));
}

TEST(SandboxProcess, AStepAnswersAllThatWasSentHoweverItWasCut) {
  SandboxProcess server;
  WireClient client(server, "a");
  for (int round = 0; round < 50; ++round) {
    // One heartbeat goes out byte by byte and the next in one piece, and a single step has to
    // answer both.
    for (const char byte : WireClient::Frame(NcHeartBeat())) client.Write({&byte, 1});
    ASSERT_THAT(client.Exchange(NcHeartBeat()), ElementsAre("NsHeartBeat", "NsHeartBeat"));
  }
  // Read as a little-endian prefix, these bytes are 2147483647, the largest a signed 32-bit
  // integer holds. The sandbox must close the connection rather than wait for that much.
  client.Write("\xFF\xFF\xFF\x7F");
  EXPECT_THAT(client.Exchange(NcHeartBeat()), ElementsAre("closed"));
}

TEST(SandboxProcess, MisbehavesOnCommand) {
  SandboxProcess server;
  WireClient client(server, "a");
  client.LogIn();

  // What these two commands send is read without a step in between.
  server.Command("push Msg.NsError errCode: 1050");
  server.Command("money MtDiamond 0");
  EXPECT_THAT(client.Read(), ElementsAre("NsError", "NsSyncUserInfo"));
  server.Command("silence");
  EXPECT_THAT(client.Exchange(NcHeartBeat()), IsEmpty());
  server.Command("resume");
  server.Command("drop Msg.NcSyncStaff");
  EXPECT_THAT(client.Exchange(NcHeartBeat()), ElementsAre("NsHeartBeat"));
  EXPECT_THAT(client.Exchange(NcSyncStaff()), ElementsAre("closed"));
  // Accepted because the drop above has struck. The same line is refused at the end of this test,
  // when no further drop has struck.
  server.Command("struck Msg.NcSyncStaff");

  server.Command("block");
  // The second login shows that the block belongs to the account or the sandbox and does not wear
  // off with the first connection.
  for (int attempt = 0; attempt < 2; ++attempt) {
    WireClient frozen(server, "a");
    EXPECT_THAT(frozen.Exchange(NcLogin({.Token = frozen.Token})), ElementsAre("NsBlock"));
    EXPECT_THAT(frozen.Exchange(NcRequestUserInfo()), IsEmpty());
  }

  for (const char* line :
       {"dance", "drop Msg.NcNothing", "push Msg.NsError code: 1", "account old", "struck Msg.NcSyncStaff"}) {
    EXPECT_THROW(server.Command(line), ClientCoreException) << line;
  }
}

TEST(SandboxProcess, WritesTheErrorsItLogsHereWithTheStepThatCausedThem) {
  SandboxProcess server;
  WireClient client(server, "a");
  client.LogIn();
  // Captured only after the login, so the one error expected below must come from the exchange
  // that follows.
  const LogCapture log;
  EXPECT_THAT(client.Exchange(NcTestCharge()), ElementsAre("NsError"));
  EXPECT_THAT(log.Errors(),
              ElementsAre(AllOf(HasSubstr("velmora-sandbox: "), HasSubstr("does not handle Msg.NcTestCharge"))));
}

TEST(SandboxProcess, BindsAPlatformAccountUnlessItHasACharacter) {
  SandboxProcess server;
  const int64_t guest = WireClient(server, "device").LogIn().UserInfo->UserId;
  const int64_t other = WireClient(server, "taken").LogIn().UserInfo->UserId;

  // The bind lets "fresh" log in to the guest's account. "taken" has a character of its own, so
  // its bind is refused with 203 and its login still leads there.
  EXPECT_EQ(Unwrap(PostData(server, "/OnBindAccount", "DeviceUid=device&sdkUid=fresh&Token=t"))["ret"], "200");
  EXPECT_EQ(Unwrap(PostData(server, "/OnBindAccount", "DeviceUid=device&sdkUid=taken&Token=t"))["ret"], "203");
  EXPECT_EQ(WireClient(server, "fresh").LogIn().UserInfo->UserId, guest);
  EXPECT_EQ(WireClient(server, "taken").LogIn().UserInfo->UserId, other);
}

TEST(SandboxProcess, FulfilsAnOrderOnce) {
  const TestTables tables(TestTables::Sample);
  SandboxProcess server;
  WireClient client(server, "a");
  client.LogIn();
  client.Exchange(NcChargeReq({.ProductId = Rows<DRRechargetable>().front().Price}));
  const httplib::Params paid = {{"orderID", client.Last.As<NsChargeRsp>()->OrderId}};

  EXPECT_EQ(Post(server, "/OnCharge", paid), "success");
  // The same order id is sent again, and anything but "success" will do as the refusal.
  EXPECT_NE(Post(server, "/OnCharge", paid), "success");
  // The payment came over HTTP, so the game connection gets a step before it is read.
  server.Step();
  EXPECT_THAT(client.Read(), testing::Contains("NsSyncUserInfo"));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
