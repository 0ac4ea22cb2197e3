<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>RuvFirmwareRevisionsLookup</name>
    <message>
        <source>Firmware Revisions Look Up</source>
        <translation>固件版本查询</translation>
    </message>
    <message>
        <source>Directory: </source>
        <translation>目录: </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Look Up</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>V%1.%2.%3</source>
        <translation>V%1.%2.%3</translation>
    </message>
    <message>
        <source>Error: Get firmware revisions fail!</source>
        <translation>错误: 获取固件版本失败!</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Images (*.*)</source>
        <translation>映像 (*.*)</translation>
    </message>
    <message>
        <source>Error: failed to write the file %1 [%2]</source>
        <translation>错误: 写文件 %1 失败 [%2]</translation>
    </message>
</context>
<context>
    <name>RuvFtpServerLauncher</name>
    <message>
        <source>Error: failed to start the FTP server %1 [%2]</source>
        <translation>错误: 启动FTP服务器 %1 失败 [%2]</translation>
    </message>
    <message>
        <source>it was killed</source>
        <translation>它被终止了</translation>
    </message>
    <message>
        <source>Error: the FTP server stopped [%1]</source>
        <translation>错误: FTP服务器已停止 [%1]</translation>
    </message>
    <message>
        <source>wrong address, port, user or folder, or no password</source>
        <translation>地址、端口、用户或目录错误, 或者没有密码</translation>
    </message>
    <message>
        <source>cannot listen on %1:%2 (ports below 1024 need privileges)</source>
        <translation>无法在 %1:%2 上监听 (1024以下的端口需要权限)</translation>
    </message>
    <message>
        <source>cannot listen on %1:%2</source>
        <translation>无法在 %1:%2 上监听</translation>
    </message>
    <message>
        <source>cannot listen on %1:%2 (the port is in use)</source>
        <translation>无法在 %1:%2 上监听 (端口已被占用)</translation>
    </message>
    <message>
        <source>cannot listen on %1:%2 (%1 is not an address of this machine)</source>
        <translation>无法在 %1:%2 上监听 (%1 不是本机地址)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be served</source>
        <translation>无法提供目录 %1</translation>
    </message>
    <message>
        <source>python3-pyftpdlib is not installed</source>
        <translation>未安装 python3-pyftpdlib</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>退出码 %1</translation>
    </message>
</context>
<context>
    <name>RuvUpdateFirmwarteDlg</name>
    <message>
        <source>Mother Board</source>
        <translation>母板</translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>XOIP Board</source>
        <translation>XOIP板</translation>
    </message>
    <message>
        <source>PRI Board</source>
        <translation>PRI板</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation>SS7板</translation>
    </message>
    <message>
        <source>SIP Board</source>
        <translation>SIP板</translation>
    </message>
    <message>
        <source>M3G Board</source>
        <translation>M3G板</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>TFTP</source>
        <translation>TFTP</translation>
    </message>
    <message>
        <source>BINARY</source>
        <translation>二进制</translation>
    </message>
    <message>
        <source>NETASCII</source>
        <translation>NETASCII</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>OCTET</source>
        <translation>八位组</translation>
    </message>
    <message>
        <source>Upgrade Firmware...</source>
        <translation>升级固件...</translation>
    </message>
    <message>
        <source>RUV Node#</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>Board Type</source>
        <translation>板类型</translation>
    </message>
    <message>
        <source>Board#</source>
        <translation>板号</translation>
    </message>
    <message>
        <source>   Ip</source>
        <translation>   IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>   Protocol</source>
        <translation>   协议</translation>
    </message>
    <message>
        <source>FT Mode</source>
        <translation>传输模式</translation>
    </message>
    <message>
        <source>   User Name</source>
        <translation>   用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>From(In ftp)</source>
        <translation>来源(FTP中)</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reset immediately after updatefirmware</source>
        <translation>升级固件后立即复位</translation>
    </message>
    <message>
        <source>Default FTP</source>
        <translation>默认FTP</translation>
    </message>
    <message>
        <source>Cancel File Downloading</source>
        <translation>取消文件下载</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Wining: the new firmware is probaly incompatible with the other module. Do you continue ?</source>
        <translation>警告: 新固件可能与其他模块不兼容。是否继续?</translation>
    </message>
    <message>
        <source>Error: failed to download file to board[%1:%2] flush![%3]
</source>
        <translation>错误: 下载文件到板[%1:%2]的闪存失败![%3]
</translation>
    </message>
    <message>
        <source>Error: failed to download file to board[%1:%2] flush![%3] errorcdoe:%4
</source>
        <translation>错误: 下载文件到板[%1:%2]的闪存失败![%3] 错误码:%4
</translation>
    </message>
    <message>
        <source>Warning: %1[%2:%3] is not in this upgrade run: its file transfer ended, no firmware update was started for it</source>
        <translation>警告: %1[%2:%3]不在本次升级中: 其文件传输已结束, 未为其启动固件升级</translation>
    </message>
    <message>
        <source>Warning: %1[%2:%3] is not in this upgrade run: its firmware update ended, it was not reset</source>
        <translation>警告: %1[%2:%3]不在本次升级中: 其固件升级已结束, 未复位</translation>
    </message>
    <message>
        <source>Error: failed to update board[%1:%2] firmware![%3]
</source>
        <translation>错误: 升级板[%1:%2]固件失败![%3]
</translation>
    </message>
    <message>
        <source>Info:update board[%1:%2] firmware successful!
</source>
        <translation>信息: 升级板[%1:%2]固件成功!
</translation>
    </message>
    <message>
        <source>Error: failed to reset the board[%1:%2]![%3] please try again!
</source>
        <translation>错误: 复位板[%1:%2]失败![%3] 请重试!
</translation>
    </message>
    <message>
        <source>Error: failed cancel board[%1,%2] downloading file! [%3]
</source>
        <translation>错误: 取消板[%1,%2]的文件下载失败! [%3]
</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Images (*.out;*.dwn)</source>
        <translation>映像 (*.out;*.dwn)</translation>
    </message>
</context>
</TS>
