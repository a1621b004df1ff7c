/*
 * Runs the piano as a sliding comparison of played notes with the melody. Register deals the notes
 * into _keyIDs and binds the keys; OnClick turns a key into its note, sounds it, appends it to
 * _checkIDs and tests for a win. Melody, keys and played notes all use the same note ids, which
 * index kNoteNames. Winning and skipping both end in OnGameSuccess.
 */
#include "cities/Macao/At_09_GameTC_Macao.h"

#include <algorithm>
#include <utility>

#include "cities/Macao/MacaoExtention.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/tasks/AT_IssueTask.h"

void At_09_GameTC_Macao::Describe(engine::Fields<At_09_GameTC_Macao>& f) {
    using T = At_09_GameTC_Macao;
    f.Base<BaseGamePanel>();
    f.Field("_pianoKeys", &T::_pianoKeys);
    f.Field("_currectIDs", &T::_currectIDs);
    f.Field("_task", &T::_task);
    f.Field("_btn_Skip", &T::_btn_Skip);
    // This visit's draw, for the scripted runs that read it.
    f.Field("_keyIDs", &T::_keyIDs);
}

AT_TaskBase* At_09_GameTC_Macao::PanelTask() const {
    return _task.Get();
}

void At_09_GameTC_Macao::InitPanel() {
    BaseGamePanel::InitPanel();
    _checkIDs.clear();
    Register();
}

void At_09_GameTC_Macao::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // Asked at each opening, so the skip is offered again for as long as the task is live and the
    // game undecided.
    OfferSkip(TaskLive() && !ending_.Decided());
}

void At_09_GameTC_Macao::Register() {
    // Shuffles a copy, because _currectIDs must keep its playing order for CheckResult.
    std::vector<int> source = _currectIDs;
    MacaoExtention::RandomList(source);
    // Keys beyond the melody's length keep note 0: three notes on four keys leave the last key at
    // 0.
    _keyIDs.assign(_pianoKeys.size(), 0);
    for (size_t k = 0; k < _pianoKeys.size() && k < source.size(); ++k) _keyIDs[k] = source[k];
    nodesteps::BindPresses(_pianoKeys, this, [this](int k) { OnClick(k); });
}

void At_09_GameTC_Macao::OnClick(int keyIndex) {
    if (keyIndex < 0 || keyIndex >= static_cast<int>(_keyIDs.size()) || ending_.Decided()) return;
    const int note = _keyIDs[static_cast<size_t>(keyIndex)];
    if (note >= 0 && note < static_cast<int>(kNoteNames.size())) {
        const std::string& name = kNoteNames[static_cast<size_t>(note)];
        engine::Log::Info(name);
        if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->PlayLevelAudio(name);
    }
    // Notes are stored, not keys, so two keys with the same note are interchangeable. With melody
    // 0 2 4, playing 0 0 2 4 first compares 0 0 2, then drops the oldest and wins on 0 2 4; a
    // wrong note needs no reset.
    _checkIDs.push_back(note);
    while (_checkIDs.size() > _currectIDs.size()) _checkIDs.pop_front();
    if (_checkIDs.size() == _currectIDs.size() && CheckResult()) OnGameSuccess();
}

bool At_09_GameTC_Macao::CheckResult() const {
    // The size test comes first because std::equal reads as many melody notes as there are played
    // ones.
    return _checkIDs.size() == _currectIDs.size() &&
           std::equal(_checkIDs.begin(), _checkIDs.end(), _currectIDs.begin());
}

// A false result is ignored, as this game has no losing end.
void At_09_GameTC_Macao::OverGame(bool win) {
    if (win) OnGameSuccess();
}

void At_09_GameTC_Macao::OnGameSuccess() {
    ending_.Win(*this, TaskLive(), TaskSlot(), [this] {
        CloseWindow();
        CompletePanelTask();
    });
}

QV_COMPONENT(At_09_GameTC_Macao);
