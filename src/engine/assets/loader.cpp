/*
 * Runs loading work on worker threads and finishes it on the thread that calls `CompleteFinished`.
 * `Start` lists the operation and queues its work, `Serve` takes work off the queue and marks it
 * finished, and `CompleteFinished` then notices that and runs the rest. The mutex guards the
 * queue, the closing flag and each work's priority and finished flag; the list of operations is
 * used without it, so it belongs to the calling thread.
 */
#include "engine/assets/loader.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

constexpr size_t WORKER_COUNT = 3;
constexpr int FIXED_LOAD_FRAMES = 2;
constexpr float PROGRESS_WHEN_READ = 0.9f;

} // namespace

float LoadOperation::Progress() const {
    return IsDone() ? 1.0f : m_isRead ? PROGRESS_WHEN_READ : 0.0f;
}

void LoadOperation::Cancel() {
    if (!IsDone()) {
        // The error makes `Complete` skip `finish`, and lifting the hold lets the operation get
        // there; work already queued still runs.
        m_error = "the load was cancelled";
        m_isHeld = false;
    }
}

Loader::Loader(AssetStore& store, bool takesFixedFrames) : m_store(store), m_takesFixedFrames(takesFixedFrames) {
    while (m_workers.size() < WORKER_COUNT) {
        m_workers.emplace_back([this] { Serve(); });
    }
}

Loader::~Loader() {
    {
        const std::lock_guard lock(m_mutex);
        m_isClosing = true;
    }
    // Workers finish the item they are on and leave the rest of the queue unrun.
    m_workQueued.notify_all();
    for (std::thread& worker : m_workers) {
        worker.join();
    }
}

std::shared_ptr<LoadOperation> Loader::Start(std::function<void(AssetStore&)> work, std::function<void()> finish) {
    auto operation = m_operations.emplace_back(std::make_shared<LoadOperation>());
    operation->m_finish = std::move(finish);
    operation->m_startFrame = Time::Frame();
    if (work) {
        operation->m_work = std::make_shared<Work>(Work{.run = std::move(work)});
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(operation->m_work.get());
        m_workQueued.notify_one();
    }
    return operation;
}

void Loader::CompleteFinished() {
    if (m_operations.empty()) {
        return;
    }
    std::ranges::stable_sort(m_operations, std::greater(), &LoadOperation::m_priority);
    // The count is taken first: a callback may start another operation, which is appended and
    // waits for the next call.
    for (size_t i = 0, count = m_operations.size(); i < count; ++i) {
        LoadOperation& operation = *m_operations[i];
        operation.m_isRead = operation.m_isRead || HasBeenRead(operation);
        if (operation.m_isRead && !operation.m_isHeld && !operation.HasEnded()) {
            Complete(operation);
        }
    }
    // An operation ended early stays listed until its work is done, because the queue or a worker
    // may still hold the raw pointer to that work.
    std::erase_if(m_operations, [](const auto& operation) { return operation->m_isRead && operation->HasEnded(); });
}

bool Loader::HasBeenRead(LoadOperation& operation) {
    const std::int64_t age = Time::Frame() - operation.m_startFrame;
    if (!operation.m_work) {
        return age > 0;
    }
    Work& work = *operation.m_work;
    std::unique_lock lock(m_mutex);
    work.priority = operation.m_priority;
    if (age < (m_takesFixedFrames ? FIXED_LOAD_FRAMES : 1)) {
        return false;
    }
    // With fixed frames this blocks until the worker is done, so a load started in frame 10 counts
    // as read in frame 12; otherwise the condition holds at once.
    m_workFinished.wait(lock, [&] { return work.isFinished || !m_takesFixedFrames; });
    return work.isFinished;
}

void Loader::Complete(LoadOperation& operation) {
    const std::shared_ptr<Work> work = std::move(operation.m_work);
    const std::function<void()> finish = std::exchange(operation.m_finish, nullptr);
    if (!operation.HasFailed() && work && !work->error.empty()) {
        operation.m_error = work->error;
        Log::Error(operation.m_error);
    }
    if (!operation.HasFailed() && finish) {
        Guarded(finish);
    }
    Guarded([&operation] { operation.m_completed.Fire(); });
    operation.End();
}

void Loader::Serve() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_workQueued.wait(lock, [this] { return m_isClosing || !m_queue.empty(); });
        if (m_isClosing) {
            return;
        }
        const auto next = std::ranges::max_element(m_queue, {}, &Work::priority);
        Work& work = **next;
        m_queue.erase(next);
        lock.unlock();
        try {
            work.run(m_store);
        } catch (const std::exception& error) {
            work.error = error.what();
        }
        lock.lock();
        // Set under the lock, which also makes the error written above visible to the thread that
        // sees the flag.
        work.isFinished = true;
        m_workFinished.notify_all();
    }
}

} // namespace Engine
