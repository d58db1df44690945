#pragma once
// One scheduled call of the delayed-call service. Records are reused: an idle record
// (`isRun` false) is handed out again by the next scheduling.

#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace tripeaks {

class DelayFun {
public:
    using CallBack = std::function<void()>;

    bool isRun = false;                        // scheduled; false = idle and reusable
    std::vector<engine::ObjectHandle> dependence;  // cancelled once any of these is destroyed
    float delay = 0;                           // seconds before each firing
    int loop = 0;                              // firings left; 0 = for ever
    CallBack callBack;
    float timer = 0;                           // seconds since the last firing
    bool isPause = false;                      // paused by PasueAll
    bool ignorePause = false;                  // keeps running while paused

    bool IsRun() const { return isRun; }
    void SetUp(float delaySeconds, CallBack call, std::vector<engine::ObjectHandle> dependsOn, int loops,
               bool ignoresPause);
    void Pause() { isPause = true; }
    void UnPause() { isPause = false; }
    // Back to idle: the callback and dependences are dropped.
    void Stop();
    // Steps the record by one frame of `deltaTime` seconds.
    void Run(float deltaTime);
    // Counts the schedulings of this record: tells a holder whether it is still theirs.
    unsigned Generation() const { return generation_; }

private:
    unsigned generation_ = 0;  // tells a record rescheduled by its own callback apart
};

}  // namespace tripeaks
