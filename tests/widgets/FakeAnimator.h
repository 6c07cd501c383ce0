/*
 * Stands in for a real animator so that tests can see when and in what order a widget drives its
 * animators. Attach and Detach keep the target and count their calls, while Update records the
 * time in a journal owned by the test, runs the optional hook and then counts down the remaining
 * updates. The journal has to outlive the animator and its clones.
 */
#pragma once

#include "widgets/IWidgetAnimator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZellTest
{
// An animator that writes "name@time" into a journal on each update and finishes after a number of
// updates (never when it is negative). Its clones share the journal and the settings.
class FakeAnimator : public Zell::IWidgetAnimator
{
  public:
    explicit FakeAnimator(std::string animatorName = "fake", std::vector<std::string>* updateJournal = nullptr)
        : name(std::move(animatorName)), journal(updateJournal)
    {
    }

    Zell::TAnimatorGuid GetUid() const override { return uid; }
    std::string GetName() const override { return name; }
    Zell::u32 GetStart() const override { return startTime; }
    void Attach(Zell::IWidget* target) override
    {
        widget = target;
        ++attaches;
    }
    bool Update(Zell::u32 time) override
    {
        if (journal != nullptr)
            journal->push_back(name + "@" + std::to_string(time));
        if (onUpdate)
            onUpdate(time);
        // With runs at 2 the first update returns true and the second false; a negative value is
        // left untouched.
        if (runs < 0)
            return true;
        return --runs > 0;
    }
    std::shared_ptr<Zell::IWidgetAnimator> Clone() const override
    {
        // The copy takes over the updates still left and the hook, but starts without a widget and
        // with both counters at zero.
        auto copy = std::make_shared<FakeAnimator>(*this);
        copy->widget = nullptr;
        copy->attaches = 0;
        copy->detaches = 0;
        return copy;
    }
    int GetAnimatorType() const override { return type; }
    bool IsRenderBefore() const override { return renderBefore; }
    int GetField() const override { return field; }
    void Detach() override
    {
        widget = nullptr;
        ++detaches;
    }

    std::string name;
    std::vector<std::string>* journal;
    int runs = -1;
    int field = -1;
    int type = 0;
    bool renderBefore = false;
    Zell::u32 startTime = 0;
    std::function<void(Zell::u32)> onUpdate;
    Zell::IWidget* widget = nullptr;
    int attaches = 0;
    int detaches = 0;
};
} // namespace ZellTest
