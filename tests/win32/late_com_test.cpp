// What a screen reader in another apartment reads of both windows where
// nothing but the program starts COM on the windows' thread: the program's
// own start at a reader's first question, and, in a run without the
// annotation service, its own answers instead of the service's.
#include "distant_reader.h"
#include "late_com.h"
#include "program_windows.h"

#include "forms/about_window.h"

#include <oleacc.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// What COM says of this thread: "none" before anything started it.
std::string ApartmentOfThisThread() {
    using Get = HRESULT WINAPI(APTTYPE*, APTTYPEQUALIFIER*);
    const HMODULE ole32 = LoadLibraryW(L"ole32.dll");
    const auto get = reinterpret_cast<Get*>(
        reinterpret_cast<void (*)()>(GetProcAddress(ole32, "CoGetApartmentType")));
    if (get == nullptr) {
        return "unknown: no CoGetApartmentType";
    }
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    const HRESULT result = get(&type, &qualifier);
    if (result == CO_E_NOTINITIALIZED) {
        return "none";
    }
    if (FAILED(result)) {
        return "unknown";
    }
    return type == APTTYPE_STA || type == APTTYPE_MAINSTA ? "single-threaded" : "another";
}

struct Expected {
    HWND control;
    std::string what;
    std::optional<std::wstring> name;
    std::optional<long> role;
};

using LateCom = ProgramWindows;

TEST_F(LateCom, TheProgramStartsComWhenAReaderAsksAndReadersHearTheDesignedNamesAndRoles) {
    ASSERT_EQ(ApartmentOfThisThread(), "none") << "COM was started before a reader asked";
    ChooseAboutFromTheMenu();
    ASSERT_TRUE(about_->IsShown());
    const auto about = [&](std::string_view name) { return about_->Control(name); };
    const std::vector<Expected> expected = {
        {Control("Edit1"), "Edit1", L"Ряд 1, число 1", ROLE_SYSTEM_TEXT},
        {Control("Edit60"), "Edit60", L"Ряд 10, число 6", ROLE_SYSTEM_TEXT},
        {Control("hit4"), "hit4", L"Попадання, ряд 4", ROLE_SYSTEM_TEXT},
        {Control("value6"), "value6", L"Випавше число 6", ROLE_SYSTEM_TEXT},
        {Control("BitBtn1"), "BitBtn1", L"Згенерувати комбінації", ROLE_SYSTEM_PUSHBUTTON},
        {Control("BitBtn2"), "BitBtn2", L"Впорядкувати випавшу комбінацію", ROLE_SYSTEM_PUSHBUTTON},
        // The texts' roles are the system's own (Wine's standard object says
        // "client" where Windows' says "static text").
        {Control("Label2"), "Label2", L"Авто комбінації", std::nullopt},
        {about("BitBtn1"), "About BitBtn1", L"ОК", ROLE_SYSTEM_PUSHBUTTON},
        {about("Label1"), "About Label1", L"Тиволан + Аналізатор для Супер Лото ® ", std::nullopt},
        {about("Image1"), "About Image1", WideText(forms::about_window::PictureAccessibleName),
         std::nullopt},
        {about_->Handle(), "About window", std::nullopt, ROLE_SYSTEM_DIALOG},
    };
    std::vector<HWND> controls;
    for (const Expected& e : expected) {
        controls.push_back(e.control);
    }
    const std::vector<ReadObject> read = ReadFromAnotherThread(controls);
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(expected[i].what);
        if (expected[i].name) {
            EXPECT_EQ(Utf8Text(read[i].name), Utf8Text(*expected[i].name));
        }
        if (expected[i].role) {
            EXPECT_EQ(read[i].role, *expected[i].role);
        }
    }
    EXPECT_EQ(ApartmentOfThisThread(), "single-threaded")
        << "the program did not start COM on its windows' thread";
    if (WithoutAnnotationService) {
        EXPECT_EQ(AnnotationServiceRefusals(), 1) << "the program asked for the service";
    } else {
        EXPECT_EQ(AnnotationServiceRefusals(), 0);
    }
}

}  // namespace
