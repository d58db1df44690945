#include "platform/DelayFun.h"

#include <algorithm>

namespace tripeaks {

void DelayFun::SetUp(float delaySeconds, CallBack call, std::vector<engine::ObjectHandle> dependsOn, int loops,
                     bool ignoresPause) {
    delay = delaySeconds;
    callBack = std::move(call);
    dependence = std::move(dependsOn);
    loop = loops;
    ignorePause = ignoresPause;
    isPause = false;
    timer = 0;
    isRun = true;
    ++generation_;
}

void DelayFun::Stop() {
    callBack = nullptr;
    dependence.clear();
    delay = 0;
    loop = 0;
    isRun = false;
}

void DelayFun::Run(float deltaTime) {
    if (!isRun || (isPause && !ignorePause)) return;
    if (timer > delay) {
        timer = 0;
        bool gone = std::any_of(dependence.begin(), dependence.end(),
                                [](const engine::ObjectHandle& h) { return h.IsDestroyed(); });
        if (gone) {
            Stop();
            return;
        }
        // The callback may stop this record, and a new scheduling may then reuse it:
        // run a copy, and count the firing only if the record is still this call's.
        CallBack call = callBack;
        unsigned generation = generation_;
        if (call) call();
        if (isRun && generation == generation_ && loop != 0) {
            if (--loop == 0) Stop();
        }
        return;
    }
    timer += deltaTime;
}

}  // namespace tripeaks
