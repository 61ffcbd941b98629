// The alliance's lists (`board`, `members`, `applicants`, and `join`, the alliances to join): how their openings grow
// with the count, how the longest scrolls, and what the list of alliances to join keeps while its answers keep coming.
// The members tab is also opened on a list of 100 and one of 20,000 from the server, which the client cuts to what
// the alliance's table holds.
//
// `bench_lists` prints the figures that do not need callgrind, each part in a process of its own. `bench_lists
// --callgrind LIST COUNT` opens only that list at that size and counts instructions only while it opens; run it with
// `valgrind --tool=callgrind --instr-atstart=no --separate-threads=yes` and read the main thread's count, so that the
// sandbox's own work is left out. scripts/bench compares the counts of the sizes.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "ListBench.h"
#include "ScrollFrames.h"
#include "engine/ui/ScrollView.h"
#include "messages/League.h"
#include "messages/LeagueMembers.h"
#include "models/ModelManager.h"
#include "models/league/League.h"

namespace velmora {
namespace {

constexpr int kRefreshes = 240;
constexpr int kRefreshCount = 100;
// The largest of each list: 100 times the smallest, which scripts/bench counts too.
constexpr int kLargestJoin = 1000;
constexpr int kLargestBoard = 5000;
constexpr int kLargestMembers = 2000;
constexpr int kLargestApplicants = 1000;

// The members lists that the server sends when the tab opens: one the table holds and one far past it.
constexpr int kPushedMembers[] = {100, 20000};
// The most members the alliance's table holds, to which a longer list is cut.
constexpr size_t kMostMembers = 109;

// What the heap hands out, mapped blocks included: what the process keeps of the system's pages says more of the
// heap's habits than of the client's.
double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

Msg::NsApplyingLeague Alliances(int count, int round) {
  Msg::NsApplyingLeague answer;
  for (int i = 0; i < count; ++i) {
    answer.Leagues.push_back(Msg::PbLeagueSimpleInfo({.Uid = 5000 + i,
                                                      .Name = "Alliance " + std::to_string(i),
                                                      .ShortName = "A" + std::to_string(i % 100),
                                                      .ChiefName = "Chief " + std::to_string(round),
                                                      .Language = 1 + i % 3,
                                                      .Level = 1 + i % 10,
                                                      .MemberCount = 1 + (i + round) % 30,
                                                      .BattlePower = 1000 * i,
                                                      .Desc = "Fair winds"}));
  }
  return answer;
}

class Lists : public ListBench {
 public:
  // What `--callgrind LIST COUNT` counts, at N and 100N in scripts/bench: an answer of alliances to join shown while
  // their list is open, and each of the alliance's lists opened from the tap to its rows shown.
  static std::span<const NamedList<Lists>> Named() {
    static constexpr NamedList<Lists> lists[] = {{"join", kLargestJoin / 100, &Lists::Join},
                                                 {"board", kLargestBoard / 100, &Lists::Board},
                                                 {"members", kLargestMembers / 100, &Lists::Members},
                                                 {"applicants", kLargestApplicants / 100, &Lists::Applicants}};
    return lists;
  }

  // The list of alliances to join, open on the sandbox's own answer.
  void OpenAlliancesToJoin() {
    m_Client.ServerCommand("league-leave");
    m_Player.Advance(1);
    m_Player.Tap("SLGMain/Union");
    m_Player.WaitOpen("LeagueUnjoin");
    m_Player.Tap("LeagueUnjoin/BtnJoin");
    m_Player.WaitOpen("LeagueUnjoinMain");
    m_Player.Advance(1);
  }

  // An answer of `count` alliances arrives while the list is open, and is shown.
  void Answer(int count, int round = 0) {
    ModelManager::Get<League>().On(Alliances(count, round));
    OpeningFrames();
  }

  // The scroll view of the form that holds the most.
  ScrollView& LongestView(const std::string& form) {
    Handle<ScrollView> longest;
    size_t most = 0;
    for (const auto& view : m_Player.Find(form)->GetComponentsInChildren<ScrollView>()) {
      const size_t count = view->Content ? view->Content->Object().ChildSpan().size() : 0;
      if (count >= most) std::tie(longest, most) = std::pair(view, count);
    }
    return *longest;
  }

  // The player's alliance holds `count` of the list, and its main window is open.
  void Fill(const std::string& list, int count) {
    for (int i = 0; i < count; ++i) {
      const std::string name = "Captain" + std::to_string(i);
      if (list == "board")
        m_Client.ServerCommand("board-post " + name + " Fair winds to all, number " + std::to_string(i));
      if (list == "members") m_Client.ServerCommand("league-join " + name);
      if (list == "applicants") m_Client.ServerCommand("league-applicant " + name);
    }
    m_Player.Advance(1);
    m_Player.Tap("SLGMain/Union");
    m_Player.WaitOpen("LeagueMain");
    m_Player.Advance(1);
  }

  // From the tap to the list shown with its rows, the round trip included. Gives the form that shows it.
  std::string Open(const std::string& list) {
    if (list == "board") {
      m_Player.Tap("LeagueMain/DiplomaticMessageBtn");
      m_Player.WaitOpen("LeagueMessage");
    } else if (list == "members") {
      m_Player.Tap("LeagueMain/Member");
    } else {
      m_Player.Tap("LeagueMain/RecruitmentApplications");
      m_Player.WaitOpen("LeagueApplicantList");
    }
    m_Player.Advance(1);
    return list == "board" ? "LeagueMessage" : (list == "members" ? "LeagueMain" : "LeagueApplicantList");
  }

  int Scroll() {
    OpenAlliancesToJoin();
    Answer(kLargestJoin);
    std::printf("alliance_join_frame_ms %.2f\n",
                ScrollFrameMilliseconds(m_Client.GetEngine(), LongestView("LeagueUnjoinMain")));
    return EXIT_SUCCESS;
  }

  int Scroll(const std::string& list, int count) {
    Fill(list, count);
    const std::string form = Open(list);
    std::printf("alliance_%s_frame_ms %.2f\n", list.c_str(),
                ScrollFrameMilliseconds(m_Client.GetEngine(), LongestView(form)));
    return EXIT_SUCCESS;
  }

  // The members tab opened while the server lists `count` members more than the alliance had: the client's processor
  // time from the tap to the rows shown, the round trip's frames included (the sandbox runs in a process of its own).
  // A list past the table's room is cut to it with one warning; the program fails on any other outcome.
  int OpenPushedMembers(int count) {
    Fill("members", count);
    const WarningCount cuts("NsLeagueMembers lists");
    Measure(false, [&] { Open("members"); });
    const int warnings = cuts.Count();
    // The server lists the alliance's own members as well as those who joined.
    const size_t held = ModelManager::Get<League>().Members.size();
    const bool cut = static_cast<size_t>(count) > kMostMembers;
    if (cut ? held != kMostMembers || warnings != 1 : held < static_cast<size_t>(count) || warnings != 0) {
      std::fprintf(stderr, "A list of %d members more left %zu, with %d warnings.\n", count, held, warnings);
      return EXIT_FAILURE;
    }
    std::printf("alliance_members_pushed_open_ms_%d %.1f\n", count, Spent());
    return EXIT_SUCCESS;
  }

  int Refresh() {
    OpenAlliancesToJoin();
    // The first answers fill the pools and the caches; what the rest add stays.
    for (int round = 0; round < 10; ++round) Answer(kRefreshCount, round);
    const double before = HeapMegabytes();
    for (int round = 0; round < kRefreshes; ++round) Answer(kRefreshCount, round);
    std::printf("alliance_join_refresh_growth_mb %.1f\n", HeapMegabytes() - before);
    return EXIT_SUCCESS;
  }

 private:
  bool Join(int count, bool counted) {
    OpenAlliancesToJoin();
    Measure(counted, [&] { Answer(count); });
    return true;
  }

  bool Board(int count, bool counted) { return Opened("board", count, counted); }
  bool Members(int count, bool counted) { return Opened("members", count, counted); }
  bool Applicants(int count, bool counted) { return Opened("applicants", count, counted); }

  bool Opened(const std::string& list, int count, bool counted) {
    Fill(list, count);
    Measure(counted, [&] { Open(list); });
    return true;
  }
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (argc == 4 && mode == "--callgrind") {
    Lists lists;
    return RunList(lists, Lists::Named(), argv[2], std::atoi(argv[3]), true) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (mode == "--refresh") return Lists().Refresh();
  if (mode == "--scroll") return Lists().Scroll();
  if (argc == 4 && mode == "--scroll-list") return Lists().Scroll(argv[2], std::atoi(argv[3]));
  if (argc == 3 && mode == "--pushed-members") return Lists().OpenPushedMembers(std::atoi(argv[2]));
  std::vector<std::string> parts = {"--scroll", "--refresh", "--scroll-list board " + std::to_string(kLargestBoard),
                                    "--scroll-list members " + std::to_string(kLargestMembers),
                                    "--scroll-list applicants " + std::to_string(kLargestApplicants)};
  for (const int count : kPushedMembers) parts.push_back("--pushed-members " + std::to_string(count));
  return RunApart(argv[0], parts);
}
