<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>RuvNodeBoardList</name>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>主板</translation>
    </message>
    <message>
        <source>DSP</source>
        <translation>DSP</translation>
    </message>
    <message>
        <source>XOIP</source>
        <translation>XOIP</translation>
    </message>
    <message>
        <source>PRI</source>
        <translation>PRI</translation>
    </message>
    <message>
        <source>SS7</source>
        <translation>SS7</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
</context>
<context>
    <name>RuvProgressWarnDlg</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Warning: Stop the current operation?</source>
        <translation>警告：停止当前操作？</translation>
    </message>
    <message>
        <source>Window Closing...</source>
        <translation>窗口正在关闭...</translation>
    </message>
</context>
<context>
    <name>RuvSntpSecondipManageDlg</name>
    <message>
        <source>Second net interface and gateway manage...</source>
        <translation>第二网口和网关管理...</translation>
    </message>
    <message>
        <source>Ruv Node No </source>
        <translation>Ruv 节点号 </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Warning:Forced to set up the second net interface IP and Prot?</source>
        <translation>警告：强制设置第二网口的IP和端口？</translation>
    </message>
    <message>
        <source>Setting second net interface parameters...</source>
        <translation>正在设置第二网口参数...</translation>
    </message>
    <message>
        <source>Setting gateway parameters...</source>
        <translation>正在设置网关参数...</translation>
    </message>
    <message>
        <source>Setting SNTP parameters...</source>
        <translation>正在设置SNTP参数...</translation>
    </message>
    <message>
        <source>row %1 (%2, node %3, board %4)</source>
        <translation>第 %1 行 (%2, 节点 %3, 板 %4)</translation>
    </message>
    <message>
        <source>Error:Net2 numbering stopped at %1: &quot;%2&quot; is no netmask. This row and the rows after it keep their addresses.</source>
        <translation>错误:第二网口编号停在%1: &quot;%2&quot; 不是子网掩码。该行及其后各行保留原地址。</translation>
    </message>
    <message>
        <source>Error:Net2 numbering stopped at %1: no host address of %2 with netmask %3 is left. This row and the rows after it keep their addresses.</source>
        <translation>错误:第二网口编号停在%1: %2 在子网掩码 %3 内已无可用主机地址。该行及其后各行保留原地址。</translation>
    </message>
</context>
<context>
    <name>RuvSntpSecondipManageModifyParameter</name>
    <message>
        <source>Modify Parameters...</source>
        <translation>修改参数...</translation>
    </message>
    <message>
        <source>Net2 IP:</source>
        <translation>Net2 IP：</translation>
    </message>
    <message>
        <source>Netmask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
    <message>
        <source>SNTP IP:</source>
        <translation>SNTP IP：</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RuvSntpSecondipManageTableWidget</name>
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
        <translation>板</translation>
    </message>
    <message>
        <source>Net2 IP</source>
        <translation>Net2 IP</translation>
    </message>
    <message>
        <source>Net2 Netmask</source>
        <translation>Net2 子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>SNTP IP</source>
        <translation>SNTP IP</translation>
    </message>
    <message>
        <source>SNTP Tnterval</source>
        <translation>SNTP 间隔</translation>
    </message>
    <message>
        <source>Set &amp;SNTP</source>
        <translation>设置SNTP(&amp;S)</translation>
    </message>
    <message>
        <source>Set &amp;Net2</source>
        <translation>设置Net2(&amp;N)</translation>
    </message>
    <message>
        <source>Set &amp;Gateway</source>
        <translation>设置网关(&amp;G)</translation>
    </message>
    <message>
        <source>Modify &amp;Parameters</source>
        <translation>修改参数(&amp;P)</translation>
    </message>
</context>
<context>
    <name>RuvSntpSecondipManageThread</name>
    <message>
        <source>Info:[%1:N=%2:B=%3] success to setting sntp parameters!</source>
        <translation>信息：[%1:N=%2:B=%3] 设置SNTP参数成功！</translation>
    </message>
    <message>
        <source>Error:[%1:N=%2:B=%3] failed to setting sntp parameters. [%4]!</source>
        <translation>错误：[%1:N=%2:B=%3] 设置SNTP参数失败。[%4]！</translation>
    </message>
    <message>
        <source>Error:[%1:N=%2:B=%3] set second net interface failure, ip address has exist!</source>
        <translation>错误：[%1:N=%2:B=%3] 设置第二网口失败，IP地址已存在！</translation>
    </message>
    <message>
        <source>Info:[%1:N=%2:B=%3] success to setting second net interface parameters!</source>
        <translation>信息：[%1:N=%2:B=%3] 设置第二网口参数成功！</translation>
    </message>
    <message>
        <source>Error:[%1:N=%2:B=%3] failed to setting second net interface parameters [%4]!</source>
        <translation>错误：[%1:N=%2:B=%3] 设置第二网口参数失败 [%4]！</translation>
    </message>
    <message>
        <source>Info:[%1:N=%2:B=%3] success set gateway !</source>
        <translation>信息：[%1:N=%2:B=%3] 设置网关成功！</translation>
    </message>
    <message>
        <source>Error:[%1:N=%2:B=%3] failed set gateway [%4]!</source>
        <translation>错误：[%1:N=%2:B=%3] 设置网关失败 [%4]！</translation>
    </message>
    <message>
        <source>Setting SNTP Stop!</source>
        <translation>SNTP设置结束！</translation>
    </message>
    <message>
        <source>Setting Net2 Stop!</source>
        <translation>Net2设置结束！</translation>
    </message>
    <message>
        <source>Setting Gateway Stop!</source>
        <translation>网关设置结束！</translation>
    </message>
    <message>
        <source>Error: Stop!</source>
        <translation>错误：停止！</translation>
    </message>
    <message>
        <source>Error:[%1:N=%2:B=%3] the SNTP interval is no whole number of 0 to %4!</source>
        <translation>错误：[%1:N=%2:B=%3] SNTP间隔不是0到%4之间的整数！</translation>
    </message>
</context>
<context>
    <name>RuvStopBoardManage</name>
    <message>
        <source>Stop The Board...</source>
        <translation>停止单板...</translation>
    </message>
    <message>
        <source>Ruv Node No </source>
        <translation>Ruv 节点号 </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>RuvStopBoardManageTableWidget</name>
    <message>
        <source>Node No</source>
        <translation>节点号</translation>
    </message>
    <message>
        <source>Board No</source>
        <translation>板号</translation>
    </message>
    <message>
        <source>Board Type</source>
        <translation>板类型</translation>
    </message>
    <message>
        <source>Board Status</source>
        <translation>板状态</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Link Failure</source>
        <translation>链路故障</translation>
    </message>
    <message>
        <source>User Stoped</source>
        <translation>用户停止</translation>
    </message>
    <message>
        <source>Stoped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作中</translation>
    </message>
    <message>
        <source>TFFS Error</source>
        <translation>TFFS错误</translation>
    </message>
    <message>
        <source>Load App Error</source>
        <translation>加载应用错误</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Warning: Stop this module, all functions with it will be disabled. You must reset it to enable it.Do you continue ?</source>
        <translation>警告：停止此模块后，其所有功能将被禁用，必须复位才能重新启用。是否继续？</translation>
    </message>
    <message>
        <source>Error:[%1:N=%2:B=%3] failed to stop the board [%4]!</source>
        <translation>错误：[%1:N=%2:B=%3] 停止单板失败 [%4]！</translation>
    </message>
    <message>
        <source>Warning: Reset this module, all operation with it will be reset. Do you continue ?</source>
        <translation>警告：复位此模块，其所有操作都将被复位。是否继续？</translation>
    </message>
    <message>
        <source>Error:[%1:N=%2:B=%3] failed to reset the board [%4]!</source>
        <translation>错误：[%1:N=%2:B=%3] 复位单板失败 [%4]！</translation>
    </message>
</context>
</TS>
