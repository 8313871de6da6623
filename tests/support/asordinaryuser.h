#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <initializer_list>

// Root ignores permission bits through CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH, as it does in CI. While an instance lives, the calling
// thread works without them and so meets "permission denied" as an ordinary
// user would. Linux only, no Qt, so the file core's tests can use it too.
class AsOrdinaryUser
{
public:
    AsOrdinaryUser()
    {
        if (::geteuid() != 0) {
            m_active = true;
            return;
        }
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = { m_saved[0], m_saved[1] };
        for (int cap : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER })
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
        m_active = m_dropped;
    }
    ~AsOrdinaryUser()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

    bool isActive() const { return m_active; }

    // Whether permission bits can be made to count in this process.
    static bool possible() { return AsOrdinaryUser().isActive(); }

private:
    __user_cap_header_struct m_header{ _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
    bool m_active = false;
};
