<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>RuvUpdateFirmwareManageDlg</name>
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
        <source>Upgrade Firmware Manage...</source>
        <translation>固件升级管理...</translation>
    </message>
    <message>
        <source>Ruv Node No </source>
        <translation>Ruv节点号 </translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   IP地址</translation>
    </message>
    <message>
        <source>  Port</source>
        <translation>  端口</translation>
    </message>
    <message>
        <source>   Protocol</source>
        <translation>   协议</translation>
    </message>
    <message>
        <source>  FT Mode</source>
        <translation>  传输模式</translation>
    </message>
    <message>
        <source>   User Name</source>
        <translation>   用户名</translation>
    </message>
    <message>
        <source>  Password</source>
        <translation>  密码</translation>
    </message>
    <message>
        <source>——&gt;</source>
        <translation>——&gt;</translation>
    </message>
    <message>
        <source>Default FTP</source>
        <translation>默认FTP</translation>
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
        <source>Error: upgrade list is empty!</source>
        <translation>错误: 升级列表为空!</translation>
    </message>
    <message>
        <source>Wining: the new firmware is probaly incompatible with the other module. Do you continue ?</source>
        <translation>警告: 新固件可能与其他模块不兼容。是否继续?</translation>
    </message>
</context>
<context>
    <name>RuvUpdateFirmwareManageModifyPathDlg</name>
    <message>
        <source>Modify Path</source>
        <translation>修改路径</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>路径: </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Images (*.out;*.dwn)</source>
        <translation>映像文件 (*.out;*.dwn)</translation>
    </message>
</context>
<context>
    <name>RuvUpdateFirmwareManageTableWidget</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>N</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>B</source>
        <translation>板号</translation>
    </message>
    <message>
        <source>From(In ftp)</source>
        <translation>来源(FTP中)</translation>
    </message>
    <message>
        <source>Reset after upgrade</source>
        <translation>升级后复位</translation>
    </message>
    <message>
        <source>Upgrade?</source>
        <translation>升级?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>&amp;Modify Path</source>
        <translation>修改路径(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Deleted</source>
        <translation>删除(&amp;D)</translation>
    </message>
</context>
<context>
    <name>RuvUpdateFirmwareWarnDlg</name>
    <message>
        <source>Upgrade Firmware...</source>
        <translation>升级固件...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Info:%1[%2:%3] download file to flush.</source>
        <translation>信息:%1[%2:%3] 正在下载文件到闪存。</translation>
    </message>
    <message>
        <source>Error:%1[%2:%3] failed to download file to flush. %4!</source>
        <translation>错误:%1[%2:%3] 下载文件到闪存失败。%4!</translation>
    </message>
    <message>
        <source>Upgrade complete...</source>
        <translation>升级完成...</translation>
    </message>
    <message>
        <source>Warning:%1[%2:%3] is not in this upgrade run: its file transfer ended, nothing is started for it.</source>
        <translation>警告:%1[%2:%3] 不在本次升级中: 其文件传输已结束, 不为其启动任何操作。</translation>
    </message>
    <message>
        <source>Warning:%1[%2:%3] is not in this upgrade run: its firmware update ended, nothing is started for it.</source>
        <translation>警告:%1[%2:%3] 不在本次升级中: 其固件更新已结束, 不为其启动任何操作。</translation>
    </message>
    <message>
        <source>Error:%1[%2:%3] failed to update firmware. %4!</source>
        <translation>错误:%1[%2:%3] 更新固件失败。%4!</translation>
    </message>
    <message>
        <source>Info:%1[%2:%3] update firmware successful!</source>
        <translation>信息:%1[%2:%3] 更新固件成功!</translation>
    </message>
    <message>
        <source>Error:%1[%2:%3] failed to reset.%4 please try again!</source>
        <translation>错误:%1[%2:%3] 复位失败。%4 请重试!</translation>
    </message>
    <message>
        <source>Warning: Stop the current operation?</source>
        <translation>警告: 停止当前操作?</translation>
    </message>
</context>
</TS>
