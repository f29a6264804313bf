// A DLL of the project's own, which the unhardened probe imports so that the
// hardening check must report a DLL beside the system's.
extern "C" __declspec(dllexport) int OwnDllProbe() {
    return 0;
}
