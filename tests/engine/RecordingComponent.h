/*
 * Turns engine callbacks into text entries that tests can compare. Each override passes its name
 * to note(), which appends it with the tag to a vector owned by the test, so several recorders
 * sharing one vector show the order of calls across objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace enginetest {

// Writes "<tag>:<callback>" into a shared journal for each callback it gets.
class Recorder : public engine::Clonable<Recorder> {
public:
    Recorder(std::vector<std::string>& journal, std::string tag) : journal_(&journal), tag_(std::move(tag)) {}

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

protected:
    void onCreated() override { note("created"); }
    void onFirstFrame() override { note("first"); }
    void onFrame(double) override { note("frame"); }
    void onFixedStep(double) override { note("fixed"); }
    void onPointerEnter() override { note("enter"); }
    void onPointerExit() override { note("exit"); }
    void onPointerClick() override { note("click"); }
    void onQuit() override { note("quit"); }

private:
    void note(const char* what) { journal_->push_back(tag_ + ":" + what); }

    // Not owned: the vector must outlive the component, and a copied recorder writes into the same
    // one.
    std::vector<std::string>* journal_;
    std::string tag_;
};

}  // namespace enginetest
