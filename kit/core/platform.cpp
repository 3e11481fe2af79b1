/*
 * Collects failed window starts and hands them over in one batch; Add, Take and WakeOn each hold
 * the lock through Held, and a failure is stored before its wake runs.
 */
#include "kit/core/platform.h"

#include <utility>

namespace kit {

class LaunchReports::Held {
 public:
  explicit Held(LaunchReports& reports) : reports_(reports) { reports_.Lock(); }
  ~Held() { reports_.Unlock(); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

 private:
  LaunchReports& reports_;
};

void LaunchReports::Add(LaunchFailure failure) {
  const Held held(*this);
  failed_.push_back(failure);
  // Under the lock: whoever clears the wake waits for it to return.
  if (wake_) wake_();
}

std::vector<LaunchFailure> LaunchReports::Take() {
  const Held held(*this);
  return std::exchange(failed_, {});
}

void LaunchReports::WakeOn(const void* owner, std::function<void()> wake) {
  const Held held(*this);
  // A former owner clearing its wake must not remove its successor's; a null owner clears
  // whichever is set.
  if (!wake && owner != nullptr && owner != owner_) return;
  owner_ = wake ? owner : nullptr;
  wake_ = std::move(wake);
  if (wake_ && !failed_.empty()) wake_();
}

}  // namespace kit
