#pragma once

#include <memory>
#include <string_view>
#include <thread>

namespace velmora {

// Marks a stretch of work for a profiler.
class IProfilerHelper {
 public:
  virtual ~IProfilerHelper() = default;

  virtual void BeginSample(std::string_view name) = 0;
  virtual void EndSample() = 0;
};

// Samples the main thread. There is no profiler on the devices we ship to, so the samples go nowhere.
class ProfilerHelper final : public IProfilerHelper {
 public:
  // A thread that is none is logged, and the helper samples no thread.
  explicit ProfilerHelper(std::thread::id mainThread);

  void BeginSample(std::string_view) override {}
  void EndSample() override {}

  std::thread::id MainThread() const { return m_MainThread; }

 private:
  std::thread::id m_MainThread;
};

}  // namespace velmora

// Throws "Profiler helper is invalid." while no helper is installed.
namespace velmora::Utility::Profiler {

void SetProfilerHelper(std::unique_ptr<IProfilerHelper> helper);
void BeginSample(std::string_view name);
void EndSample();

}  // namespace velmora::Utility::Profiler
