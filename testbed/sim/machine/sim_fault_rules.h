#pragma once
// What every scripted fault of a simulated drive shares, whatever it is matched against (a SCSI
// ioctl, an NVMe ioctl, an ATA task file): a predicate, a number of uses and a time the command
// takes, and the list that holds the rules in the order they were added. A drive kind derives its
// rule from SimFaultRule<Rule, View> (its own matchers and answers beside) and keeps a
// SimFaultRuleList<Rule, View>; the setters return the drive kind's own rule so that a rule is
// still built in one expression.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

template <typename Rule, typename View> class SimFaultRule
{
  public:
    using Predicate = std::function<bool(const View&)>;

    static Rule when(Predicate predicate)
    {
        Rule rule;
        rule.match_ = std::move(predicate);
        return rule;
    }
    Rule& times(int count) // default: always
    {
        remaining = count;
        return self();
    }
    Rule& once() { return times(1); }
    // The command takes this long (moves an installed VirtualClock).
    Rule& take_Ms(uint32_t milliseconds)
    {
        delayMs_ = milliseconds;
        return self();
    }

    uint32_t delay_Ms() const { return delayMs_; }
    int remaining = -1; // uses left, -1 always

  protected:
    bool predicate_Matches(const View& view) const { return match_ && match_(view); }
    Rule& self() { return static_cast<Rule&>(*this); }

  private:
    Predicate match_;
    uint32_t delayMs_ = 0;
};

// The rules of the drives reached by an ioctl on a node (SCSI and NVMe): a rule may be bound to
// one node, may make the ioctl itself fail, and says whether the kernel gives up on a command that
// takes longer than its time-out. View has `node` and `request`.
template <typename Rule, typename View> class SimIoctlFaultRule : public SimFaultRule<Rule, View>
{
  public:
    static Rule on_Request(unsigned long request) // any ioctl by number
    {
        return SimFaultRule<Rule, View>::when([request](const View& view) { return view.request == request; });
    }
    Rule& on_Node(const std::string& node)
    {
        node_ = node;
        return this->self();
    }
    // The ioctl fails: -1 with this errno; nothing reaches the drive.
    Rule& fail_Ioctl(int errnoValue)
    {
        errno_ = errnoValue;
        return this->self();
    }
    // Longer than its time-out, the kernel aborts the command unless the drive answered anyway.
    Rule& completes_Late()
    {
        abortAtTimeout_ = false;
        return this->self();
    }

    int errno_Value() const { return errno_; }
    bool aborts_At_Timeout() const { return abortAtTimeout_; }

  protected:
    bool node_And_Predicate_Match(const View& view) const
    {
        if (!node_.empty() && node_ != view.node)
            return false;
        return this->predicate_Matches(view);
    }

  private:
    std::string node_;
    int errno_ = 0;
    bool abortAtTimeout_ = true;
};

template <typename Rule, typename View> class SimFaultRuleList
{
  public:
    void add(const Rule& rule)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        rules_.push_back(rule);
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        rules_.clear();
    }
    // The first matching rule with uses left, its use counted; false when none matches.
    bool take(const View& view, Rule& rule)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Rule& candidate : rules_)
        {
            if (candidate.remaining == 0 || !candidate.matches(view))
                continue;
            if (candidate.remaining > 0)
                --candidate.remaining;
            rule = candidate;
            return true;
        }
        return false;
    }
    size_t size() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return rules_.size();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<Rule> rules_;
};
