#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

// While it lives, file permissions hold for this thread even when it runs as
// root: root's overrides of read, write, search and ownership checks are
// taken out of its effective set, and put back at the end.
class NoFileOverrides {
public:
    NoFileOverrides()
    {
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, m_saved, sizeof reduced);
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        m_changed = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~NoFileOverrides()
    {
        if (m_changed)
            syscall(SYS_capset, &m_header, m_saved);
    }
    // Whether permissions now hold: false only for root that could not drop them.
    bool holds() const { return m_changed || geteuid() != 0; }

    NoFileOverrides(const NoFileOverrides&) = delete;
    NoFileOverrides& operator=(const NoFileOverrides&) = delete;

private:
    __user_cap_header_struct m_header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] {};
    bool m_changed = false;
};
