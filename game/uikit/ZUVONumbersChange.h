#pragma once

#include "engine/action/Action.h"

/// Counts the whole number that a Label or AtlasLabel shows, starting from what it shows when the action starts. Other
/// nodes are left alone.
class ZUVONumbersChange : public engine::IntervalAction {
public:
    void start(engine::Node* target) override;
    void update(float t) override;

protected:
    /// How far to count from `start`.
    virtual double deltaFrom(int start) const = 0;
    /// The label's text up to the first character that is no digit, so "1,234" reads as 1.
    int getStringValue() const;

private:
    int m_start = 0;
};

/// Counts to a value.
class ZUVONumbersChangeTo : public ZUVONumbersChange {
public:
    static engine::Ref<ZUVONumbersChangeTo> create(float seconds, int value);
    virtual bool init(float seconds, int value);

    engine::Ref<engine::Action> clone() const override { return create(duration(), m_value); }

private:
    double deltaFrom(int start) const override { return static_cast<double>(m_value) - start; }

    int m_value = 0;
};

/// Counts by an amount.
class ZUVONumbersChangeBy : public ZUVONumbersChange {
public:
    static engine::Ref<ZUVONumbersChangeBy> create(float seconds, int delta);
    virtual bool init(float seconds, int delta);

    engine::Ref<engine::Action> clone() const override { return create(duration(), m_delta); }
    /// Counts the same way again: the amount is not negated.
    virtual engine::Ref<ZUVONumbersChangeBy> reverse() const { return create(duration(), m_delta); }

private:
    double deltaFrom(int) const override { return m_delta; }

    int m_delta = 0;
};
