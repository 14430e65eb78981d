#pragma once
// brimholt-backend as a child process of a test or benchmark: started on a free loopback port (it writes its URL
// to a port file), its output kept in a file, stopped with SIGTERM.
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bh_test {

class BackendProcess
{
  public:
    // `args` follow the executable; "--port-file" is added. Output (both streams) goes to `output`. With
    // `waitForPort` the constructor returns once the back end listens, and throws with its output when it ends
    // first or takes more than a minute.
    BackendProcess(const std::string& executable, std::vector<std::string> args, std::filesystem::path output,
                   bool waitForPort = true)
        : output_(std::move(output))
    {
        static int started = 0;
        portFile_ = std::filesystem::temp_directory_path() /
                    ("bh_backend_port_" + std::to_string(::getpid()) + "_" + std::to_string(++started));
        std::filesystem::remove(portFile_);
        args.insert(args.begin(), executable);
        args.push_back("--port-file");
        args.push_back(portFile_.string());
        std::vector<char*> argv;
        for (auto& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            throw std::runtime_error("cannot start " + executable);
        }
        if (!waitForPort) {
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!std::filesystem::exists(portFile_)) {
            if (!Alive() || std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("the back end did not start:\n" + Output());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::ifstream in(portFile_);
        std::string url;
        std::getline(in, url);
        port_ = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    }
    ~BackendProcess()
    {
        if (!status_) {
            ::kill(pid_, SIGTERM);
            WaitForExit(std::chrono::seconds(20));
        }
        if (!status_) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        std::filesystem::remove(portFile_);
    }
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    std::uint16_t Port() const { return port_; }
    pid_t Pid() const { return pid_; }

    bool Alive()
    {
        if (status_) {
            return false;
        }
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
            return false;
        }
        return true;
    }

    // The wait status once it ended within `limit`.
    std::optional<int> WaitForExit(std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (Alive() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return status_;
    }

    std::string Output() const
    {
        std::ifstream in(output_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Kilobytes of /proc/<pid>/status: "VmRSS" now, "VmHWM" the peak.
    long Memory(const std::string& field) const
    {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind(field + ":", 0) == 0) {
                return std::stol(line.substr(field.size() + 1));
            }
        }
        return 0;
    }

  private:
    std::filesystem::path output_;
    std::filesystem::path portFile_;
    pid_t pid_ = 0;
    std::uint16_t port_ = 0;
    std::optional<int> status_;
};

} // namespace bh_test
