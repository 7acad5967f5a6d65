#pragma once
// A long guarded sequence run as named steps. A step that fails (throws) stops the sequence at that step and shows
// the central "Error" dialog: Retry runs the same step again, Ignore goes on with the next step, Abort ends the
// sequence (the caller frees what it must and ends the program).
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

namespace dmbj {

// The failure of one step, with the description the dialog shows.
class StepFailure : public std::runtime_error {
public:
    explicit StepFailure(const QString& description) : std::runtime_error(description.toStdString()) {}
};

struct NamedStep {
    QString name;
    std::function<bool()> when;  // empty: always
    std::function<void()> run;
};

enum class StepsOutcome { Completed, Aborted };

// The dialog's text for a failure's description.
QString StepErrorText(const QString& description);

// Runs the steps in order, guarded as above. `ran` (when given) receives the names of the steps that ran to their
// end or were ignored after a failure.
StepsOutcome RunNamedSteps(const std::vector<NamedStep>& steps, QStringList* ran = nullptr);

}  // namespace dmbj
