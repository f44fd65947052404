/*
 * Starts a program through the desktop's own Explorer rather than from this process. desktopShell
 * walks from the shell windows object to the desktop window, then to its active view and that
 * view's application object, to reach IShellDispatch2. startAsDesktopUser hands it the program
 * with the open verb and the program's folder as working folder. TextVariant owns the strings
 * passed as VARIANT arguments.
 */
#include "shell.h"

#include "com.h"
#include "stand_in.h"
#include "wide.h"

#include <windows.h>
#include <exdisp.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>

namespace platform {
namespace {

// A VARIANT holding a string, freed when it goes.
class TextVariant {
public:
    explicit TextVariant(const std::wstring& text)
    {
        VariantInit(&_value);
        _value.vt = VT_BSTR;
        _value.bstrVal = SysAllocStringLen(text.data(), UINT(text.size()));
    }
    ~TextVariant() { VariantClear(&_value); }
    TextVariant(const TextVariant&) = delete;
    TextVariant& operator=(const TextVariant&) = delete;
    // Returns a shallow copy: the string still belongs to this object, so the copy must not
    // outlive it or be cleared.
    VARIANT get() const { return _value; }

private:
    VARIANT _value;
};

// The shell dispatch object of the desktop's own Explorer: what it starts runs as the desktop's
// user with that user's ordinary rights.
bool desktopShell(win::ComPtr<IShellDispatch2>& shell)
{
    win::ComPtr<IShellWindows> windows;
    // A local server: the object lives in Explorer's process, not this one.
    if (FAILED(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellWindows, windows.putVoid())))
        return false;
    VARIANT location;
    VariantInit(&location);
    location.vt = VT_I4;
    location.lVal = CSIDL_DESKTOP;
    VARIANT none;
    VariantInit(&none);
    long window = 0;
    win::ComPtr<IDispatch> desktop;
    // FindWindowSW reports a missing window with S_FALSE, so only S_OK is accepted.
    if (windows->FindWindowSW(&location, &none, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH, desktop.put()) != S_OK
        || !desktop)
        return false;
    win::ComPtr<IServiceProvider> services;
    win::ComPtr<IShellBrowser> browser;
    win::ComPtr<IShellView> view;
    win::ComPtr<IDispatch> background;
    win::ComPtr<IShellFolderViewDual> folderView;
    win::ComPtr<IDispatch> application;
    // Each step needs the one before; the chain stops at the first failure, and each ComPtr
    // releases what it got.
    return SUCCEEDED(desktop->QueryInterface(IID_IServiceProvider, services.putVoid()))
        && SUCCEEDED(services->QueryService(SID_STopLevelBrowser, IID_IShellBrowser, browser.putVoid()))
        && SUCCEEDED(browser->QueryActiveShellView(view.put()))
        && SUCCEEDED(view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.putVoid()))
        && SUCCEEDED(background->QueryInterface(IID_IShellFolderViewDual, folderView.putVoid()))
        && SUCCEEDED(folderView->get_Application(application.put()))
        && SUCCEEDED(application->QueryInterface(IID_IShellDispatch2, shell.putVoid()));
}

} // namespace

bool startAsDesktopUser(const std::string& program)
{
    if (program.empty())
        return false;
    // When stand_in::record accepts the request text, the start counts as done and no shell is
    // asked.
    if (stand_in::record("start " + program))
        return true;
    win::ComScope com;
    win::ComPtr<IShellDispatch2> shell;
    if (!desktopShell(shell))
        return false;
    const std::wstring file = wide::nativeSeparators(wide::fromUtf8(program));
    const auto slash = file.rfind(L'\\');
    BSTR name = SysAllocStringLen(file.data(), UINT(file.size()));
    const TextVariant arguments(L"");
    // The working folder is everything before the last backslash, so C:\Apps\tool.exe runs in
    // C:\Apps, and a bare name gets an empty folder.
    const TextVariant folder(slash == std::wstring::npos ? std::wstring() : file.substr(0, slash));
    const TextVariant verb(L"open");
    VARIANT show;
    VariantInit(&show);
    show.vt = VT_I4;
    show.lVal = SW_SHOWNORMAL;
    // The result reflects only this shell call; what the started program does afterwards is not
    // seen here.
    const HRESULT result = shell->ShellExecute(name, arguments.get(), folder.get(), verb.get(), show);
    SysFreeString(name);
    return SUCCEEDED(result);
}

} // namespace platform
