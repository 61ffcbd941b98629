/*
 * Carries the progress of one package's update from its start through changes to success or
 * failure. Each event names the package, so a listener that handles several at once can tell them
 * apart.
 */
#pragma once

#include <string>

#include "core/framework/GameEventArgs.h"

namespace velmora {

// The progress of a resource update, package by package. `Name` is the package's full name.

struct ResourceUpdateStartEventArgs : GameEventArgs<ResourceUpdateStartEventArgs> {
  std::string Name;
  std::string DownloadPath;
  std::string DownloadUri;
  int CurrentLength = 0;
  int ZipLength = 0;
  int RetryCount = 0;
};

struct ResourceUpdateChangedEventArgs : GameEventArgs<ResourceUpdateChangedEventArgs> {
  std::string Name;
  std::string DownloadPath;
  std::string DownloadUri;
  int CurrentLength = 0;
  int ZipLength = 0;
};

struct ResourceUpdateSuccessEventArgs : GameEventArgs<ResourceUpdateSuccessEventArgs> {
  std::string Name;
  std::string DownloadPath;
  std::string DownloadUri;
  int Length = 0;
  int ZipLength = 0;
};

// Unlike the other three events, this one has no download path or lengths, but it has the error
// text.
struct ResourceUpdateFailureEventArgs : GameEventArgs<ResourceUpdateFailureEventArgs> {
  std::string Name;
  std::string DownloadUri;
  int RetryCount = 0;
  int TotalRetryCount = 0;
  std::string ErrorMessage;
};

}  // namespace velmora
