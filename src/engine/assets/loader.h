#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/assets/asset_store.h"
#include "engine/flow/subject.h"

namespace Engine {

/// One piece of background loading, as the main thread sees it. `End()` abandons it: it then never completes.
class LoadOperation : public Activity {
public:
    /// True once it has completed, well or badly.
    bool IsDone() const { return m_completed.HasFired(); }
    bool HasFailed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    /// 0 while it is being read, 0.9 while it is ready but held, 1 when done.
    float Progress() const;
    /// Fires in the frame's load phase; at once for a subscriber that comes later.
    Stream<> Completed() const { return m_completed; }

    /// Higher ones are read and completed first; the default is 0.
    void SetPriority(int priority) { m_priority = priority; }
    /// A held operation is read but does not complete.
    void SetHeld(bool isHeld) { m_isHeld = isHeld; }
    /// Drops what is left to do: the operation completes, as failed, in the next load phase.
    void Cancel();

private:
    friend class Loader;

    struct Work {
        std::function<void(AssetStore&)> run;
        /// Guarded by the loader's mutex.
        int priority = 0;
        bool isFinished = false;
        std::string error;
    };

    std::shared_ptr<Work> m_work;
    std::function<void()> m_finish;
    OneShotSubject<> m_completed;
    std::string m_error;
    std::int64_t m_startFrame = 0;
    int m_priority = 0;
    bool m_isHeld = false;
    bool m_isRead = false;
};

/// Reads and decodes on worker threads, and completes operations on the main thread. A service.
class Loader {
public:
    /// With `takesFixedFrames` every load lasts the same number of frames, the main thread waiting if it must, so that
    /// a run can be repeated exactly.
    Loader(AssetStore& store, bool takesFixedFrames);
    ~Loader();

    /// Runs `work` on a worker. If that does not throw, `finish` follows on the main thread; if it does, the error is
    /// logged. Then the operation completes, never in the frame that started it. Either function may be empty.
    std::shared_ptr<LoadOperation> Start(std::function<void(AssetStore&)> work, std::function<void()> finish = {});

    /// The frame's load phase.
    void CompleteFinished();
    bool IsIdle() const { return m_operations.empty(); }

private:
    using Work = LoadOperation::Work;

    bool HasBeenRead(LoadOperation& operation);
    static void Complete(LoadOperation& operation);
    void Serve();

    AssetStore& m_store;
    bool m_takesFixedFrames;
    std::vector<std::shared_ptr<LoadOperation>> m_operations;

    std::mutex m_mutex;
    std::condition_variable m_workQueued;
    std::condition_variable m_workFinished;
    /// Operations stay listed until their work has finished, so it is always destroyed on the main thread.
    std::vector<Work*> m_queue;
    bool m_isClosing = false;
    std::vector<std::thread> m_workers;
};

} // namespace Engine
