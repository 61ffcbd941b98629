#pragma once

#include <string>
#include <vector>

#include "sandbox/Archive.h"

namespace velmora::sandbox {

class Player;

// The service's channels, as the client names them when it sends.
constexpr int kUserChannel = 1;
constexpr int kRoomChannel = 2;
constexpr int kGroupChannel = 3;
constexpr size_t kKeptMessages = 1000;
constexpr char kWorldRoom[] = "world";

struct ChatLog {
  struct Line {
    int64_t Sequence = 0;
    int Channel = 0;
    int64_t Time = 0;
    std::string From;
    std::string To;
    std::string Data;
    // Told as an entry that is no message at all, for a client that must keep the rest of the answer.
    bool Broken = false;
    // Told in place of the sequence number, which then repeats an earlier one; 0 for none.
    int64_t ToldSequence = 0;
    VELMORA_SAVED(Sequence, Channel, Time, From, To, Data, Broken, ToldSequence)
  };

  int64_t LastSequence = 0;
  std::vector<Line> Lines;
  // The next poll tells its cursor as a text, as a broken service might.
  bool TextCursor = false;
  VELMORA_SAVED(LastSequence, Lines, TextCursor)
};

// The group of the player's alliance, or nothing.
std::string GroupOf(const Player& player);

}  // namespace velmora::sandbox
