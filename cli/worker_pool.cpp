/*
 * Runs numbered tasks on a fixed set of threads that share one mutex-guarded deque and one
 * condition variable, changed_, which is notified on every change of state. run() blocks the
 * caller while the queue holds queue_limit_ tasks. Each worker pops a task, runs it with the lock
 * released and records a failure. finish() waits until the queue is empty and no task runs, sets
 * closing_ so that the workers return, joins them and reports the failure with the lowest task
 * number.
 */
#include "cli/worker_pool.h"

#include <exception>
#include <utility>

namespace footing::cli {

// Zero or negative counts become one worker, and the queue holds twice the workers: 4 workers let
// 8 tasks wait.
WorkerPool::WorkerPool(int workers) : queue_limit_(2 * static_cast<std::size_t>(workers < 1 ? 1 : workers)) {
    for (int k = 0; k < (workers < 1 ? 1 : workers); ++k) threads_.emplace_back([this] { work(); });
}

// After an earlier finish() the queue is empty and the threads are no longer joinable, so this
// second call only returns.
WorkerPool::~WorkerPool() { finish(); }

void WorkerPool::run(std::size_t number, Task task) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return queue_.size() < queue_limit_; });
    queue_.emplace_back(number, std::move(task));
    changed_.notify_all();
}

bool WorkerPool::failed() {
    const std::lock_guard lock(mutex_);
    return failure_.has_value();
}

std::optional<std::string> WorkerPool::finish() {
    {
        std::unique_lock lock(mutex_);
        // Waits for the running tasks as well as the queued ones, so closing_ is set only when no
        // work remains.
        changed_.wait(lock, [&] { return queue_.empty() && running_ == 0; });
        closing_ = true;
        changed_.notify_all();
    }
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
    const std::lock_guard lock(mutex_);
    if (!failure_) return std::nullopt;
    return failure_->second;
}

void WorkerPool::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return closing_ || !queue_.empty(); });
        // The queue is empty here only once closing_ is set, so every worker drains all queued
        // tasks before it returns.
        if (queue_.empty()) return;
        auto [number, task] = std::move(queue_.front());
        queue_.pop_front();
        ++running_;
        // Wakes a run() blocked on a full queue now that one slot is free.
        changed_.notify_all();
        // The task runs unlocked so that other workers and run() can proceed meanwhile.
        lock.unlock();
        std::string error;
        // done stays false when the task throws, so an exception counts as a failure, with what()
        // as its message.
        bool done = false;
        try {
            done = task(error);
        } catch (const std::exception& failure) {
            error = failure.what();
        } catch (...) {
            error = "a worker failed";
        }
        lock.lock();
        --running_;
        // Keeps the lowest number: if tasks 7 and 3 fail, in either order, task 3's message is the
        // one kept.
        if (!done && (!failure_ || number < failure_->first)) failure_.emplace(number, std::move(error));
        changed_.notify_all();
    }
}

}  // namespace footing::cli
