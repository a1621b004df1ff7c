#pragma once

#include <memory>

#include "platform/SDKFlow.h"

class UpdateMsg;

// Flow 5: acts on the version check's update state: a forced update, an
// offered one, or the server's entry gate.
class UpdateGameFlow : public SDKFlow {
public:
    std::string_view flowName() const override { return "UpdateGameFlow"; }
    void OnFlowProcess() override;
    void OnFlowCallBack(bool isSuc) override;
    void JudgeIsCanEnterGame();
    void QuitGame();

    // The bridge's record, taken when the flow starts.
    std::shared_ptr<UpdateMsg> msg;

private:
    void StartUpdate(const char* method);
};
