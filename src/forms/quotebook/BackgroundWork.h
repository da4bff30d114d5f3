// Runs the book's slow work on threads of its own and hands the outcome back to the GUI thread.
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

class QWidget;

// Each piece of work gets a thread; a thread is never detached, so one given up on (the user
// cancelled its wait) ends on its own and is joined later, at the latest when this goes.
class BackgroundWork {
public:
    BackgroundWork() = default;
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Runs `work` on a thread; `done` gets what it returned from `context`'s event loop.
    // `context` must outlive this.
    template <typename Work, typename Done> void Run(QObject* context, Work work, Done done) {
        std::promise<void> finished;
        std::shared_future<void> ended = finished.get_future().share();
        std::thread thread([context, work = std::move(work), done = std::move(done),
                            finished = std::move(finished)]() mutable {
            auto result = work();
            QMetaObject::invokeMethod(
                context, [done = std::move(done), result = std::move(result)] { done(result); },
                Qt::QueuedConnection);
            finished.set_value();
        });
        jobs_.push_back({std::move(thread), [ended] { return IsReady(ended); }});
    }

    // Runs `work` on a thread and waits for it. Work that ends within a moment shows nothing;
    // longer, a wait saying `label` comes up over `parent`, with Cancel. Nothing when the user
    // cancelled before the work ended.
    template <typename Work>
    std::optional<std::invoke_result_t<Work>> Wait(Work work, QWidget* parent, const QString& title,
                                                   const QString& label) {
        using Result = std::invoke_result_t<Work>;
        JoinEnded();
        std::promise<Result> promise;
        std::shared_future<Result> result = promise.get_future().share();
        std::thread thread([work = std::move(work), promise = std::move(promise)]() mutable {
            promise.set_value(work());
        });
        const std::function<bool()> ended = [result] { return IsReady(result); };
        if (result.wait_for(QuietWait) != std::future_status::ready &&
            !ShowWait(ended, parent, title, label)) {
            jobs_.push_back({std::move(thread), ended});
            return std::nullopt;
        }
        thread.join();
        return result.get();
    }

private:
    struct Job {
        std::thread Thread;
        std::function<bool()> Ended;
    };

    // Work that answers within this shows no wait at all.
    static constexpr std::chrono::milliseconds QuietWait{250};

    template <typename Future> static bool IsReady(const Future& future) {
        return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // Shows the wait until `ended` says so (true) or the user cancels first (false).
    static bool ShowWait(const std::function<bool()>& ended, QWidget* parent, const QString& title,
                         const QString& label);
    // Joins the threads given up on earlier that have ended since.
    void JoinEnded();

    std::vector<Job> jobs_;
};
