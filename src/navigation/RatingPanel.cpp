// The rating dialog's steps.
#include "navigation/RatingPanel.h"

#include "foundation/PercentEncoding.h"
#include "foundation/PlayerSettingsValue.h"
#include "foundation/SettingsKeys.h"
#include "platform/device/Device.h"
#include "platform/engine/Bind.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pn {
namespace {

// Runs the rating dialog from one number, rate, where 0 means no star has been chosen yet. Start
// wires the buttons; a star click sets rate and repaints both the stars and the submit button from
// it, so the two cannot disagree. Submitting stores a marker that Show tests before revealing the
// dialog, then opens a link picked by the rating.
constexpr int kHighRating = 4;  // from here on the store page, below it the support mail
constexpr const char* kNewLine = "\n";

}  // namespace

RatingPanel::RatingPanel() : ALREADY_RATED_KEY(SettingsKeys::ALREADY_RATED) {}

void RatingPanel::Start() {
    rate = 0;
    SetStarsRating();
    SetSubmiBtnActivated();
    // The index is bound per star, so an empty slot is skipped without renumbering the stars after
    // it.
    for (size_t i = 0; i < _stars.size(); ++i)
        if (Button* star = _stars[i].Get())
            star->OnClick()
                .Subscribe(Bind(this, &RatingPanel::UpdateRating, static_cast<int>(i)))
                .AddTo(GetGameObject());
    SetSubmiBtnActivated();
    if (Button* notNow = _notNowBtn.Get())
        notNow->OnClick().Subscribe(Bind(this, &RatingPanel::Hide)).AddTo(GetGameObject());
    if (Button* submit = _submitBtn.Get())
        submit->OnClick().Subscribe(Bind(this, &RatingPanel::OnSubmit)).AddTo(GetGameObject());
}

void RatingPanel::Show() {
    // A player who has rated is not asked again; one who chose "not now" is.
    if (SettingsStore::Get().HasKey(ALREADY_RATED_KEY)) return;
    GetGameObject().SetActive(true);
}

// Leaves rate alone, which lets OnSubmit hide the dialog first and still choose by the rating.
void RatingPanel::Hide() {
    GetGameObject().SetActive(false);
}

void RatingPanel::UpdateRating(int index) {
    rate = index + 1;
    SetStarsRating();
    SetSubmiBtnActivated();
}

void RatingPanel::SetStarsRating() {
    for (size_t i = 0; i < _stars.size(); ++i) {
        Button* star = _stars[i].Get();
        Image* image = star ? star->GetGameObject().GetComponent<Image>() : nullptr;
        // Star i stands for rating i + 1: with rate 3, indexes 0 to 2 are lit and index 3 is not,
        // since 3 < 4.
        if (image) image->color = rate < static_cast<int>(i) + 1 ? deactiveStarColor : activeStarColor;
    }
}

void RatingPanel::SetSubmiBtnActivated() {
    Button* submit = _submitBtn.Get();
    if (!submit) return;
    submit->SetInteractable(rate > 0);
    for (GameObject* child : submit->GetGameObject().Children()) {
        if (Text* label = child->GetComponentInChildren<Text>(true)) {
            label->color = rate > 0 ? activeSubmitColor : deactiveSubmitColor;
            break;
        }
    }
}

void RatingPanel::OnSubmit() {
    _submitted.Fire();
    // Show only asks whether the key exists, so storing it is what counts, not the 1.
    SettingsStore::Get().SetInt(ALREADY_RATED_KEY, 1);
    Hide();
    if (rate < kHighRating)
        OpenMailer();
    else
        Device::OpenURL(andURL);
}

std::string RatingPanel::MailerUrl() const {
    std::string body;
    body += std::string(kNewLine) + kNewLine + "-----------------------------" + kNewLine + kNewLine;
    body += "Device   : " + Device::Model() + kNewLine;
    body += "OS       : " + Device::OperatingSystem() + kNewLine;
    body += std::string("Ver      : 0.0.2") + kNewLine;
    body += "Language : " + Device::LanguageName() + kNewLine;
    // Subject and body are encoded because raw line breaks, spaces or an ampersand would break the
    // link's fields.
    return "mailto:" + supportMail + "?subject=" + PercentEncode(PlayerSettingsValue::PRODUCT_NAME) +
           "&body=" + PercentEncode(body);
}

void RatingPanel::OpenMailer() {
    Device::OpenURL(MailerUrl());
}

}  // namespace pn
