// Every number that a server may send, at its extremes, in front of a logged-in client: no frame may run away.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>

#include "app/support/ClientFixture.h"
#include "base/Containers.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/WorkMeter.h"
#include "core/world/scene/SceneManager.h"
#include "engine/storage/StoragePaths.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Player.h"
#include "models/support/RandomMessage.h"
#include "reflect/DynamicSchemas.h"
#include "ui/UIExtension.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using Path = std::vector<const FieldDescriptor*>;

// A frame of the harbour, the sea or a screen that opens takes a few hundred steps; a runaway loop billions.
constexpr uint64_t kMostStepsPerFrame = 20'000;
// Classes swept between two logins.
constexpr size_t kClassesPerLogin = 4;
// How deep into records within records the numbers are sought.
constexpr int kDeepest = 3;
// These would end the login.
constexpr std::string_view kSkipped[] = {"NsBlock", "NsLogin"};

bool IsWhole(const FieldDescriptor& field) {
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
    case FieldDescriptor::CPPTYPE_UINT32:
    case FieldDescriptor::CPPTYPE_INT64:
    case FieldDescriptor::CPPTYPE_UINT64:
    case FieldDescriptor::CPPTYPE_ENUM: return true;
    default: return false;
  }
}

bool IsWide(const FieldDescriptor& field) {
  return field.cpp_type() == FieldDescriptor::CPPTYPE_INT64 || field.cpp_type() == FieldDescriptor::CPPTYPE_UINT64;
}

// Each whole-number or enumerated field of the schema, and of the records it holds, as the path that leads to it.
void CollectNumbers(const Descriptor& schema, Path& path, std::vector<Path>& found) {
  for (int i = 0; i < schema.field_count(); ++i) {
    const FieldDescriptor& field = *schema.field(i);
    path.push_back(&field);
    if (IsWhole(field)) found.push_back(path);
    if (field.message_type() && std::ssize(path) <= kDeepest) CollectNumbers(*field.message_type(), path, found);
    path.pop_back();
  }
}

void SetNumber(Message& message, const FieldDescriptor& field, int64_t value) {
  const auto& reflection = *message.GetReflection();
  const bool isList = field.is_repeated();
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: {
      const auto number = static_cast<int32_t>(value);
      return isList ? reflection.AddInt32(&message, &field, number) : reflection.SetInt32(&message, &field, number);
    }
    case FieldDescriptor::CPPTYPE_UINT32: {
      const auto number = static_cast<uint32_t>(value);
      return isList ? reflection.AddUInt32(&message, &field, number) : reflection.SetUInt32(&message, &field, number);
    }
    case FieldDescriptor::CPPTYPE_INT64:
      return isList ? reflection.AddInt64(&message, &field, value) : reflection.SetInt64(&message, &field, value);
    case FieldDescriptor::CPPTYPE_UINT64: {
      const auto number = static_cast<uint64_t>(value);
      return isList ? reflection.AddUInt64(&message, &field, number) : reflection.SetUInt64(&message, &field, number);
    }
    case FieldDescriptor::CPPTYPE_ENUM: {
      // An enumerator that the schema does not list is kept as its number.
      const auto number = static_cast<int32_t>(value);
      return isList ? reflection.AddEnumValue(&message, &field, number)
                    : reflection.SetEnumValue(&message, &field, number);
    }
    default: return;
  }
}

// The record at the end of the path, made where absent; a list gets one element.
Message& Reach(Message& top, const Path& path) {
  Message* message = &top;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const auto& reflection = *message->GetReflection();
    const FieldDescriptor& field = *path[i];
    if (!field.is_repeated()) {
      message = reflection.MutableMessage(message, &field);
    } else if (reflection.FieldSize(*message, &field) > 0) {
      message = reflection.MutableRepeatedMessage(message, &field, 0);
    } else {
      message = reflection.AddMessage(message, &field);
    }
  }
  return *message;
}

std::string Name(const Msg::PacketClass& type, const Path& path) {
  std::string name(type.Name());
  for (size_t i = 0; i < path.size(); ++i) name += (i == 0 ? " " : ".") + path[i]->name();
  return name;
}

struct Extreme {
  int64_t Value;
  // Only a field of 64 bits holds it.
  bool IsWide;
};

class ServerNumbersTest : public ClientFixture, public testing::WithParamInterface<Extreme> {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    // What a handler logs of a number it refuses is no fault here; a frame that runs away is.
    m_Errors.Allow("");
    // What the fixture's screens do between the sweep's frames is counted from here on.
    m_Player.AfterFrame = [this] { CheckFrame(); };
    StartFrame();
  }

  void TearDown() override {
    m_Player.AfterFrame = {};
    WorkMeter::SetLimit(0);
    ClientFixture::TearDown();
  }

  void StartFrame() {
    m_FrameStart = WorkMeter::Steps();
    WorkMeter::SetLimit(m_FrameStart + kMostStepsPerFrame + 1);
  }

  void CheckFrame() {
    const uint64_t steps = WorkMeter::Steps() - m_FrameStart;
    m_MostSteps = std::max(m_MostSteps, steps);
    EXPECT_LE(steps, kMostStepsPerFrame) << "after " << m_Current;
    StartFrame();
  }

  bool Fits(const FieldDescriptor& field) const { return !GetParam().IsWide || IsWide(field); }

  // The message with the number in its place, taken as the client takes a message, and the frame after it.
  void Apply(const Msg::PacketClass& type, const Message& content) {
    const Ref<Msg::Packet> message = type.Create();
    message->MergeFrom(content.SerializeAsString());
    HotfixMain::NetHelper().IsMsgInitFinish = true;
    try {
      HotfixMain::NetHelper().Dispatch(*message);
    } catch (const WorkLimitExceeded& error) {
      ADD_FAILURE() << m_Current << ": " << error.what();
    } catch (const std::exception&) {
      // A handler may refuse what it cannot use; the frame loop would log it and carry on.
    }
    m_Player.Advance(drive::Player::kFrameSeconds);
  }

  // Each number of a class in turn, then all of them at once, which the harbour, a screen and the sea then show. A
  // login after a few classes puts the client back as the server has it, so that each class meets tables and models
  // that hold mostly true numbers, as a single bad message would.
  void Sweep() {
    const auto classes = Classes();
    for (size_t first = 0; first < classes.size(); first += kClassesPerLogin) {
      const std::span group(classes.begin() + first, std::min(kClassesPerLogin, classes.size() - first));
      Guarded([&] {
        for (const Msg::PacketClass* type : group) {
          m_Wholes.push_back({type, ApplyEachNumber(*type)});
          m_Current = std::string(type->Name()) + " with every number at " + std::to_string(GetParam().Value);
          Apply(*type, *m_Wholes.back().second);
        }
        Visit(kScreens[first / kClassesPerLogin % std::size(kScreens)]);
        m_Current += ", at sea";
        PutToSea();
      });
      m_Current = std::string(group.back()->Name()) + ", and a login after it";
      Guarded([&] { LogInAgain(); });
    }
  }

  // What runs away outside a frame, in a step that the test takes itself, is a failure of what was applied last.
  void Guarded(const std::function<void()>& step) {
    try {
      step();
    } catch (const WorkLimitExceeded& error) {
      ADD_FAILURE() << m_Current << ": " << error.what();
    }
  }

  // Returns the message with all of them.
  std::unique_ptr<Message> ApplyEachNumber(const Msg::PacketClass& type) {
    auto whole = reflect::NewDynamicMessage(type);
    std::vector<Path> numbers;
    Path path;
    CollectNumbers(*whole->GetDescriptor(), path, numbers);
    for (const Path& number : numbers) {
      if (!Fits(*number.back())) continue;
      m_Current = Name(type, number) + " " + std::to_string(GetParam().Value);
      const auto one = reflect::NewDynamicMessage(type);
      SetNumber(Reach(*one, number), *number.back(), GetParam().Value);
      Apply(type, *one);
      SetNumber(Reach(*whole, number), *number.back(), GetParam().Value);
      ++m_Applied;
    }
    return whole;
  }

  // Those that have a number to hold the value.
  std::vector<const Msg::PacketClass*> Classes() const {
    auto classes = ServerMessageClasses();
    std::erase_if(classes, [this](const Msg::PacketClass* type) {
      if (Contains(kSkipped, type->Name())) return true;
      std::vector<Path> numbers;
      Path path;
      CollectNumbers(*reflect::NewDynamicMessage(*type)->GetDescriptor(), path, numbers);
      return std::ranges::none_of(numbers, [this](const Path& number) { return Fits(*number.back()); });
    });
    return classes;
  }

  // Whatever the numbers make of a screen, its frames are counted; whatever it opens on top is closed after it, and
  // the harbour's main screen comes back.
  void Visit(const char* form) {
    const std::string within = m_Current;
    m_Current += std::string(", opening ") + form;
    std::string_view(form) == "Shop" ? m_Client.OpenSample(form) : m_Client.Open(form);
    m_Player.Advance(1);
    UIExtension::CloseAllUiFormWithOutMain();
    m_Player.Advance(0.5f);
    m_Current = within;
  }

  // Every class with all its numbers at once, one after another, and then every main screen, the sea and the
  // harbour over what they left.
  void Tour() {
    for (const auto& [type, whole] : m_Wholes) {
      m_Current = std::string(type->Name()) + " with every number, in the tour";
      Guarded([&] { Apply(*type, *whole); });
    }
    for (const char* form : kScreens) {
      m_Current = "the tour";
      Guarded([&] { Visit(form); });
    }
    m_Current = "the tour, at sea";
    Guarded([&] {
      PutToSea();
      Visit("MiniMap");
    });
    m_Current = "the tour, back in the harbour";
    Guarded([&] {
      SceneManager::EnterCity();
      m_Player.Advance(4);
      Visit("CityHall");
    });
  }

  static constexpr const char* kScreens[] = {
      "CityHall", "HeroList", "AdmiralMain",   "Mail",           "Chat",          "LeagueMain",     "Rank",
      "Shop",     "Daily",    "SettingCenter", "InstanceSelect", "StaffBuilding", "CollegeTechTree"};

  std::vector<std::pair<const Msg::PacketClass*, std::unique_ptr<Message>>> m_Wholes;
  std::string m_Current = "the fixture";
  uint64_t m_FrameStart = 0;
  uint64_t m_MostSteps = 0;
  int m_Applied = 0;
};

TEST_P(ServerNumbersTest, NoNumberRunsAwayWithAFrameAndTheClientAnswersAfterwards) {
  // A hostile number is refused or clamped with a warning; it is not a fault of the client.
  Console::SetPrintThreshold(Console::Kind::Exception);
  Sweep();
  Tour();
  m_Current = "a login after the tour";
  LogInAgain();
  m_Player.WaitOpen("SLGMain");
  Console::SetPrintThreshold(Console::Kind::Warning);
  EXPECT_GT(m_Applied, 100);
  RecordProperty("most_steps_in_a_frame", static_cast<int64_t>(m_MostSteps));
}

using Limits32 = std::numeric_limits<int32_t>;
using Limits64 = std::numeric_limits<int64_t>;
constexpr Extreme kExtremes[] = {{Limits32::max(), false}, {Limits32::min(), false}, {-1, false}, {0, false},
                                 {Limits64::max(), true},  {Limits64::min(), true}};
constexpr const char* kExtremeNames[] = {"Max32", "Min32", "MinusOne", "Zero", "Max64", "Min64"};

std::string ExtremeName(const testing::TestParamInfo<Extreme>& info) { return kExtremeNames[info.index]; }

INSTANTIATE_TEST_SUITE_P(Extremes, ServerNumbersTest, testing::ValuesIn(kExtremes), ExtremeName);

// A server that sends one long message a thousand times a frame costs the log's files a part of one of them in a
// minute, and a count; what the login wrote before stays.
using ServerStormTest = ClientFixture;

TEST_F(ServerStormTest, AFloodOfMessagesLeavesTheLogWhatCameBefore) {
  const auto logs = [] {
    std::string text;
    for (const char* name : {"velmora.3.log", "velmora.2.log", "velmora.1.log", "velmora.log"}) {
      text += ReadFile(StoragePaths::Instance().Cache / "Logs" / name).value_or("");
    }
    return text;
  };
  ASSERT_THAT(logs(), testing::HasSubstr("Sending the login request."));

  // Three frames of 1,024 messages, each longer than the 8 KiB that the log writes of one.
  constexpr int kFrames = 3;
  constexpr int kPerFrame = 1024;
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int message = 0; message < kPerFrame; ++message) {
      Msg::NsSyncUserAttr storm;
      for (int entry = 0; entry < 700; ++entry) storm.AddStatisticsAttrs().Num = frame * kPerFrame + message;
      HotfixMain::NetHelper().Dispatch(storm);
    }
    m_Player.Advance(drive::Player::kFrameSeconds);
  }
  Clock::Advance(TimeSpan::FromSeconds(61));
  Log::Info("A minute after the storm.");

  // The files hold megabytes; a failure says what is missing, not what is there.
  const std::string text = logs();
  EXPECT_NE(text.find("Sending the login request."), std::string::npos) << "the login's lines are gone";
  bool stormCounted = false;
  for (size_t at = text.find(" more like it in "); at != std::string::npos;
       at = text.find(" more like it in ", at + 1)) {
    stormCounted |= text.substr(text.rfind('\n', at) + 1, 80).find("name:NsSyncUserAttr") != std::string::npos;
  }
  EXPECT_TRUE(stormCounted) << "the storm's messages are not counted";
  EXPECT_NE(text.find("A minute after the storm."), std::string::npos);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
