/*
 * Checks that the consent flow asks for the update, then the form, and logs where it stopped, and
 * that the local question is asked once, kept and handed to analytics. The scripted service
 * answers inside each call, so that flow is over when Start returns. The local tests hold the
 * reply back instead, to look at the state while the question is open. The stored number and the
 * analytics consent have to agree: 1 is allowed, -1 refused, and the other values tried read as
 * unknown.
 */
#include "ads/ConsentUtility.h"
#include "ads/LocalConsent.h"

#include "AnalyticsFixture.h"
#include "LogCapture.h"

namespace tripeaks {
namespace {

class ScriptedConsent final : public IConsentService {
public:
    void RequestConsentInfoUpdate(bool underAge, Done done) override {
        askedUnderAge = underAge;
        done(updateError);
    }
    void LoadAndShowConsentFormIfRequired(Done dismissed) override {
        ++forms;
        dismissed(formError);
    }
    std::optional<ConsentFormError> updateError, formError;
    // Starts as true so that the check for false proves the flow really passed its own value.
    bool askedUnderAge = true;
    int forms = 0;
};

TEST(ConsentUtilityTest, TheFlowLogsEachOutcomeAsItEnds) {
    struct Case {
        std::optional<ConsentFormError> update, form;
        int forms;
        std::vector<std::string> errors;
        bool endLine;
    };
    // An error is logged as two lines, code and message: code 3 with "offline" gives "FormError3"
    // and "FormErroroffline". An update error also keeps the form from being asked for, so `forms`
    // is 0, while a form error comes after the one request. The end line appears only when both
    // steps succeed.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 1, {}, true},
        {ConsentFormError{3, "offline"}, std::nullopt, 0, {"FormError3", "FormErroroffline"}, false},
        {std::nullopt, ConsentFormError{5, "closed"}, 1, {"FormError5", "FormErrorclosed"}, false},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        ScriptedConsent service;
        service.updateError = c.update;
        service.formError = c.form;
        ConsentUtility consent(service);
        consent.Start();
        EXPECT_TRUE(consent.Ended());
        EXPECT_FALSE(service.askedUnderAge);
        EXPECT_EQ(service.forms, c.forms);
        EXPECT_EQ(log.Errors(), c.errors);
        EXPECT_EQ(log.HasInfo("LoadAndShowConsentFormIfRequired end"), c.endLine);
    }
}

class LocalConsentTest : public AnalyticsFixture {};

TEST_F(LocalConsentTest, TheQuestionIsAskedOnceAndTheAnswerKept) {
    LocalConsent consent(store, analytics);
    std::function<void(bool)> answer;
    int asked = 0;
    consent.SetAsker([&](std::function<void(bool)> reply) {
        ++asked;
        // Keeps the reply, so the question stays open until the test calls `answer`.
        answer = std::move(reply);
    });
    bool dismissed = false;
    consent.LoadAndShowConsentFormIfRequired([&](std::optional<ConsentFormError>) { dismissed = true; });
    // Passes no callback, which must be accepted, and must not open a second question.
    consent.LoadAndShowConsentFormIfRequired(nullptr);  // a second ask while the first is open
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(dismissed);
    EXPECT_EQ(analytics.GetConsent(), MyAnalytics::Consent::Unknown);

    answer(true);
    // One reply does it all: it runs the waiting callback, stores 1 and sets the consent.
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(store.GetInt(LocalConsent::Key), 1);
    EXPECT_EQ(analytics.GetConsent(), MyAnalytics::Consent::Allowed);

    consent.LoadAndShowConsentFormIfRequired(nullptr);
    EXPECT_EQ(asked, 1) << "an answered question is not asked again";
}

TEST_F(LocalConsentTest, AStoredAnswerIsAppliedAtOnceAndDamagedValuesReadAsNotAsked) {
    struct Case {
        int stored;
        MyAnalytics::Consent consent;
    };
    // Only 1 and -1 count as answers. The row with 0 follows a refusal, so it also shows that an
    // unknown value resets the consent instead of leaving the old one. The last value is written
    // as a difference because 2147483648 alone does not fit an int.
    const Case cases[] = {{1, MyAnalytics::Consent::Allowed},
                          {-1, MyAnalytics::Consent::Refused},
                          {0, MyAnalytics::Consent::Unknown},
                          {7, MyAnalytics::Consent::Unknown},
                          {-2147483647 - 1, MyAnalytics::Consent::Unknown}};
    for (const Case& c : cases) {
        store.SetInt(LocalConsent::Key, c.stored);
        // Constructing it is enough: the stored answer reaches analytics without any request for
        // the form.
        LocalConsent consent(store, analytics);
        EXPECT_EQ(analytics.GetConsent(), c.consent) << c.stored;
    }
}

TEST_F(LocalConsentTest, WithoutAnAskerTheQuestionStaysOpenAndNothingIsRecorded) {
    Ready();
    // Ready also allows consent, so it is taken back here. The service stays ready, and only the
    // open question can hold back the win event below.
    analytics.SetConsent(MyAnalytics::Consent::Unknown);
    LocalConsent consent(store, analytics);
    bool dismissed = false;
    consent.LoadAndShowConsentFormIfRequired([&](std::optional<ConsentFormError> error) {
        dismissed = true;
        EXPECT_FALSE(error);
    });
    // The caller is released without an error even though nobody could be asked, and no key is
    // written, so a later start can still ask.
    EXPECT_TRUE(dismissed);
    EXPECT_FALSE(store.HasKey(LocalConsent::Key));
    analytics.OnWinEvent();
    EXPECT_TRUE(service.sent.empty());
}

TEST_F(LocalConsentTest, ChangingTheAnswerInTheSettingsAppliesAtOnce) {
    Ready();
    LocalConsent consent(store, analytics);
    consent.SetAnswer(false);
    analytics.OnWinEvent();
    EXPECT_TRUE(service.sent.empty());
    consent.SetAnswer(true);
    analytics.OnWinEvent();
    // Two events are one win, so the win made while the answer was no was dropped and not sent
    // late.
    EXPECT_EQ(service.sent.size(), 2u);
}

}  // namespace
}  // namespace tripeaks
