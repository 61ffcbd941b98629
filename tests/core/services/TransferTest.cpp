#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "core/resources/download/DownloadComponent.h"
#include "core/services/web/WebRequestComponent.h"
#include "core/support/CoreFixture.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/StoragePaths.h"
#include "support/OddFiles.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// A server that does nothing but what the test tells it, byte by byte.
class TransferTest : public CoreFixture {
 protected:
  TransferTest() {
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(m_Listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(m_Listener, 8), 0);
    getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_Url = Format("http://127.0.0.1:{0}", ntohs(address.sin_port));
  }

  ~TransferTest() override {
    HangUp();
    close(m_Listener);
  }

  // No game time passes meanwhile. The loopback answers at once on any machine; only five minutes without the
  // condition end the wait, as a hang, so that a loaded machine is never taken for one.
  bool WaitFor(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 300'000; ++tries) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step(0);
    }
    return false;
  }

  // Accepts the next connection and reads until the request ends in that text.
  std::string NextRequest(std::string_view ending = "\r\n\r\n") {
    HangUp();
    EXPECT_TRUE(WaitFor([this] { return (m_Connection = accept(m_Listener, nullptr, nullptr)) >= 0; }));
    std::string request;
    EXPECT_TRUE(WaitFor([&] {
      for (char byte; recv(m_Connection, &byte, 1, MSG_DONTWAIT) == 1;) request += byte;
      return request.ends_with(ending);
    }));
    return request;
  }

  void Send(std::string_view bytes) const { send(m_Connection, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  void HangUp() {
    if (m_Connection >= 0) close(std::exchange(m_Connection, -1));
  }

  const int m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int m_Connection = -1;
  std::string m_Url;
};

TEST_F(TransferTest, WebRequestsRunOneAtATimeByPriorityAndAnyStatusIsAnAnswer) {
  const auto& answers = Record<WebRequestSuccessEventArgs>();
  const auto& failures = Record<WebRequestFailureEventArgs>();
  WebRequestComponent& web = GameCore::WebRequest();
  WWWForm form;
  form.AddField("Data", "a b");
  web.RemoveWebRequest(web.AddWebRequest(m_Url + "/removed"));
  const int silent = web.AddWebRequest(m_Url + "/silent");
  web.AddWebRequest(m_Url + "/login", {.Form = form, .Priority = 999, .UserData = 7});

  EXPECT_THAT(NextRequest("Data=a%20b"), StartsWith("POST /login"));
  Send("HTTP/1.1 500 Error\r\nContent-Length: 4\r\nConnection: close\r\n\r\noops");
  ASSERT_TRUE(WaitFor([&] { return !answers.empty(); }));
  EXPECT_EQ(answers[0].GetWebResponseBytes(), "oops");
  EXPECT_EQ(answers[0].UserData.Get<int>(), 7);

  EXPECT_THAT(NextRequest(), StartsWith("GET /silent"));
  Advance(29);
  EXPECT_THAT(failures, IsEmpty());
  Advance(2);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].SerialId, silent);
  EXPECT_EQ(failures[0].ErrorMessage, "Timeout");
}

// A slow machine makes no answer late: the time a request is given is the device's, which tests hold still.
TEST_F(TransferTest, ARequestsOwnTimeoutIsCountedOnTheDevicesClock) {
  const Ref<HttpRequest> request = HttpRequest::Get(m_Url + "/chat/login");
  request->SetTimeout(10);
  request->Send();
  std::string asked;
  ASSERT_TRUE(WaitFor([&] {
    EXPECT_FALSE(request->IsDone());
    if (m_Connection < 0) m_Connection = accept(m_Listener, nullptr, nullptr);
    for (char byte; m_Connection >= 0 && recv(m_Connection, &byte, 1, MSG_DONTWAIT) == 1;) asked += byte;
    return asked.ends_with("\r\n\r\n");
  }));
  EXPECT_THAT(asked, StartsWith("GET /chat/login"));
  Advance(9);
  EXPECT_FALSE(request->IsDone());
  Advance(2);
  ASSERT_TRUE(request->IsDone());
  EXPECT_THAT(request->Error(), HasSubstr("Timeout"));
  EXPECT_EQ(HttpRequest::PendingCount(), 0);
}

// A driver on a virtual clock waits for answers between frames; however late and however broken up an answer comes,
// the request is done at its owner's first ask after the wait, and not before it.
TEST_F(TransferTest, AnAwaitedAnswerComesInWholeAndIsDoneAtTheNextAsk) {
  const Ref<HttpRequest> request = HttpRequest::Get(m_Url + "/slow");
  request->Send();
  std::thread server([this] {
    for (int tries = 0; tries < 300'000 && m_Connection < 0; ++tries) {
      m_Connection = accept(m_Listener, nullptr, nullptr);
      if (m_Connection < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string asked;
    for (int tries = 0; tries < 300'000 && !asked.ends_with("\r\n\r\n"); ++tries) {
      for (char byte; recv(m_Connection, &byte, 1, MSG_DONTWAIT) == 1;) asked += byte;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nfirst");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Send("-last");
  });
  HttpRequest::AwaitAnswers(std::chrono::seconds(30));
  server.join();
  EXPECT_EQ(HttpRequest::PendingCount(), 1);
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->Status(), 200);
  EXPECT_EQ(request->Body(), "first-last");
  EXPECT_EQ(HttpRequest::PendingCount(), 0);
}

TEST_F(TransferTest, ADownloadTimesOutOnlyOnSilenceAndTheNextOneResumesIt) {
  const auto& updates = Record<DownloadUpdateEventArgs>();
  const auto& successes = Record<DownloadSuccessEventArgs>();
  const auto& failures = Record<DownloadFailureEventArgs>();
  const std::string target = m_DataFolder.Path() / "charts/map";
  ASSERT_TRUE(WriteFileAtomically(target, "old"));
  DownloadComponent& download = GameCore::Download();
  download.Timeout = 3;

  download.AddDownload(target, m_Url);
  EXPECT_THAT(NextRequest(), testing::Not(HasSubstr("Range")));
  Send("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n");
  for (const char* piece : {"abc", "def"}) {
    Advance(2);
    Send(piece);
    ASSERT_TRUE(WaitFor([&, before = updates.size()] { return updates.size() > before; }));
  }
  EXPECT_THAT(failures, IsEmpty());
  EXPECT_GT(download.CurrentSpeed(), 0);
  EXPECT_EQ(ReadFile(target + ".download"), "");  // Less than the flush size has come.
  Advance(4);
  EXPECT_EQ(failures.at(0).ErrorMessage, "Timeout");
  EXPECT_EQ(ReadFile(target), "old");

  download.AddDownload(target, m_Url);
  EXPECT_THAT(NextRequest(), HasSubstr("Range: bytes=6-\r\n"));
  Send("HTTP/1.1 206 Partial Content\r\nContent-Length: 3\r\n\r\nghi");
  ASSERT_TRUE(WaitFor([&] { return !successes.empty(); }));
  EXPECT_EQ(successes[0].CurrentLength, 9);
  EXPECT_EQ(ReadFile(target), "abcdefghi");
  EXPECT_FALSE(ReadFile(target + ".download"));

  Advance(31);
  EXPECT_EQ(download.CurrentSpeed(), 0);
}

// An attempt's bytes reach the file each time a flush size of them has come, so that one cut off keeps them.
TEST_F(TransferTest, ADownloadsBytesReachItsFileAFlushSizeAtATime) {
  const auto& updates = Record<DownloadUpdateEventArgs>();
  const auto& successes = Record<DownloadSuccessEventArgs>();
  const std::string target = m_DataFolder.Path() / "charts/map";
  GameCore::Download().FlushSize = 4;

  GameCore::Download().AddDownload(target, m_Url);
  NextRequest();
  Send("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n");
  const std::pair<const char*, const char*> kPieces[] = {
      {"abc", ""}, {"d", "abcd"}, {"ef", "abcd"}, {"gh", "abcdefgh"}};
  int64_t sent = 0;
  for (const auto& [piece, kept] : kPieces) {
    Send(piece);
    sent += static_cast<int64_t>(std::strlen(piece));
    ASSERT_TRUE(WaitFor([&] { return !updates.empty() && updates.back().CurrentLength == sent; }));
    EXPECT_EQ(ReadFile(target + ".download"), kept) << piece;
  }
  Send("i");
  ASSERT_TRUE(WaitFor([&] { return !successes.empty(); }));
  EXPECT_EQ(ReadFile(target), "abcdefghi");
}

// A write that a full disk cuts short leaves the file as that write left it, so that the next attempt goes on from the
// bytes that are truly there and the package comes out whole.
TEST_F(TransferTest, AWriteCutShortByAFullDiskIsResumedFromWhatItLeft) {
  const auto& successes = Record<DownloadSuccessEventArgs>();
  const auto& failures = Record<DownloadFailureEventArgs>();
  const std::string target = m_DataFolder.Path() / "charts/map";
  const std::string package = "abcdefghijkl";
  GameCore::Download().FlushSize = 4;
  {
    const SimulatedFullDisk full;
    GameCore::Download().AddDownload(target, m_Url);
    NextRequest();
    Send("HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\nabcdefgh");
    ASSERT_TRUE(WaitFor([&] { return !failures.empty(); }));
  }
  const std::string kept = ReadFile(target + ".download").value_or("");
  ASSERT_FALSE(kept.empty());
  ASSERT_TRUE(package.starts_with(kept)) << kept;

  GameCore::Download().AddDownload(target, m_Url);
  EXPECT_THAT(NextRequest(), HasSubstr(Format("Range: bytes={0}-\r\n", kept.size())));
  Send(Format("HTTP/1.1 206 Partial Content\r\nContent-Length: {0}\r\n\r\n{1}", package.size() - kept.size(),
              package.substr(kept.size())));
  ASSERT_TRUE(WaitFor([&] { return !successes.empty(); }));
  EXPECT_EQ(ReadFile(target), package);
}

// A link where a download's bytes are gathered is replaced by a file of the client's own: what it points at, outside
// the folder, stays as it was.
TEST_F(TransferTest, ADownloadNeverWritesThroughALink) {
  const auto& successes = Record<DownloadSuccessEventArgs>();
  const TemporaryFolder outside;
  ASSERT_TRUE(WriteFileAtomically(outside.Path() / "elsewhere", "kept"));
  const std::string target = m_DataFolder.Path() / "charts/map";
  std::filesystem::create_directories(m_DataFolder.Path() / "charts");
  std::filesystem::create_symlink(outside.Path() / "elsewhere", target + ".download");

  GameCore::Download().AddDownload(target, m_Url);
  EXPECT_THAT(NextRequest(), testing::Not(HasSubstr("Range")));
  Send("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc");
  ASSERT_TRUE(WaitFor([&] { return !successes.empty(); }));
  EXPECT_EQ(ReadFile(target), "abc");
  EXPECT_EQ(ReadFile(outside.Path() / "elsewhere"), "kept");
}

// Neither the bytes as they come nor the package they make reach anything outside the data folder, whatever link
// stands in a folder's place or the file's.
TEST_F(TransferTest, ADownloadStaysInsideTheDataFolder) {
  namespace fs = std::filesystem;
  using namespace testing_odd_files;
  const auto& successes = Record<DownloadSuccessEventArgs>();
  const auto download = [&](const fs::path& target) {
    const size_t before = successes.size();
    GameCore::Download().AddDownload(target, m_Url);
    NextRequest();
    Send("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc");
    return WaitFor([&] { return successes.size() > before; }) && ReadFile(target) == "abc";
  };
  const auto faults = DetoursLeadingOut(
      "cargo/charts/map.dat",
      [&](const fs::path& root) {
        StoragePaths::Instance().UseFolder(root);
        return download(root / "cargo/charts/map.dat");
      },
      /*inChild=*/false);
  EXPECT_THAT(faults, IsEmpty());

  // The file that gathers the bytes, a second name of one outside.
  const TemporaryFolder outside;
  ASSERT_TRUE(WriteFileAtomically(OutsideFile(outside.Path()), kOutsideBytes));
  fs::create_directories(m_DataFolder.Path() / "charts");
  fs::create_hard_link(OutsideFile(outside.Path()), m_DataFolder.Path() / "charts/map.download");
  EXPECT_TRUE(download(m_DataFolder.Path() / "charts/map"));
  EXPECT_EQ(ReadFile(OutsideFile(outside.Path())), kOutsideBytes);
}

TEST_F(TransferTest, ADownloadThatCannotBeWrittenFails) {
  const auto& failures = Record<DownloadFailureEventArgs>();
  ASSERT_TRUE(WriteFileAtomically(m_DataFolder.Path() / "file", ""));
  GameCore::Download().AddDownload(m_DataFolder.Path() / "file/below", m_Url);
  StepFrames(2);
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_EQ(GameCore::Download().FreeAgentCount(), 3);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
