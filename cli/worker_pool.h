#pragma once
// A few threads that run numbered tasks beside the caller, for work whose
// rows are independent (a calculation sheet per row). At most a few tasks
// wait at once, so memory does not grow with the number of rows; a task that
// fails keeps its message, and the failure of the lowest-numbered task is the
// one reported, as a run row by row would report it.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace footing::cli {

class WorkerPool {
public:
    // A task returns false with its message set when it fails.
    using Task = std::function<bool(std::string& error)>;

    explicit WorkerPool(int workers);
    ~WorkerPool();  // waits for the tasks already given
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues task number `number`; waits while the queue is full.
    void run(std::size_t number, Task task);

    // Whether a task has failed so far (the caller stops giving more).
    bool failed();

    // Waits for every task given; the message of the lowest-numbered failure, if any.
    std::optional<std::string> finish();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<std::size_t, Task>> queue_;
    std::size_t queue_limit_;
    std::size_t running_ = 0;
    bool closing_ = false;
    std::optional<std::pair<std::size_t, std::string>> failure_;
    std::vector<std::thread> threads_;
};

}  // namespace footing::cli
