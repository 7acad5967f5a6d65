/*
 * Runs steps in order and asks the user after each failure whether to retry, ignore or abort; a
 * condition is tested once, before the retry loop.
 */
#include "builder/StepRunner.h"

#include "platform/Dialogs.h"

namespace dmbj {

QString StepErrorText(const QString& description) {
    // The description comes without its own full stop: "Overflow" becomes "Overflow. Press
    // Abort...".
    return description +
           QStringLiteral(". Press Abort to quit DMBJ, Ignore to try to continue, or Retry to try the same function again.");
}

StepsOutcome RunNamedSteps(const std::vector<NamedStep>& steps, QStringList* ran) {
    for (const NamedStep& step : steps) {
        if (step.when && !step.when()) continue;
        for (;;) {
            QString failure;
            try {
                step.run();
                break;
            } catch (const std::exception& e) {
                failure = QString::fromStdString(e.what());
            }
            if (failure.isEmpty()) failure = QStringLiteral("Unexpected failure");
            const int answer = MsgBox(StepErrorText(failure), vbAbortRetryIgnore + vbCritical, QStringLiteral("Error"));
            if (answer == vbAbort) return StepsOutcome::Aborted;
            if (answer == vbIgnore) break;
        }
        // A step whose condition was false, or that ended in Abort, leaves no name here.
        if (ran) ran->append(step.name);
    }
    return StepsOutcome::Completed;
}

}  // namespace dmbj
