<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>McIpSetDlg</name>
    <message>
        <source>Setup MC IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MC IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>McModifyUserDlg</name>
    <message>
        <source>Error: The admin new password(%1) != confirm password(%2)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: The admin new password(%1) &gt; 48!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: The guest new password(%1) != confirm password(%2)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: The guest new password(%1) &gt; 48!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify User PassWord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>McUserAuthSetDlg</name>
    <message>
        <source>admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>OamMainWindow</name>
    <message>
        <source>&amp;MC</source>
        <translation>MC(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>MC &amp;IP Config</source>
        <translation>MC IP 配置(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;User Login</source>
        <translation>用户登录(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Modeify User PassWord</source>
        <translation>修改用户密码(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>全选(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>全部删除(&amp;A)</translation>
    </message>
    <message>
        <source>Device &amp;List</source>
        <translation>设备列表(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Watch All Span Occupied Rate</source>
        <translation>查看所有中继占用率(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>温度(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>英文(&amp;E)</translation>
    </message>
    <message>
        <source>Simplified &amp;Chinese</source>
        <translation>简体中文(&amp;C)</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>全部关闭(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Hide Alarm Information</source>
        <translation>隐藏告警信息(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Alarm Information</source>
        <translation>显示告警信息(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clear Alarm Information</source>
        <translation>清除告警信息(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Grandel Config</source>
        <translation>Grandel 配置(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Alarm &amp;Parser</source>
        <translation>告警解析(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Error Lookup</source>
        <translation>错误码查询(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Firmware Revisions Lookup</source>
        <translation>固件版本查询(&amp;F)</translation>
    </message>
    <message>
        <source>RUV4000 System Boards&apos; Status Information</source>
        <translation>RUV4000 系统单板状态信息</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Connecting MC...</source>
        <translation>正在连接 MC...</translation>
    </message>
    <message>
        <source>Warning: delete this RUV Node, all the config data on it will be lost forever! Do you continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: failed to delete RUV Node[%1] for [%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: delete this PRD, all the config data on it will be lost forever! Do you continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: failed to delete PRD [%1] for [%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: delete this M3GC, all the config data on it will be lost forever! Do you continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: failed to delete M3GC [%1] for [%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUV Node %1 [IP:%2,%3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRD %1 [IP:%2,%3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3GC %1 [IP:%2,%3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MC [IP:%1,%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OAM_Api_Init(%1,%2) &gt;&gt;&gt; Error: failed to initialize SARNIK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OAM [%1:%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built on %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations and maintenance console for RUV gateway nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>MC Connected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OAM  API  Initialize[%1, %2] Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MC DisConnected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OAM  API  UnInitialize!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OAM [%1:%2](unknow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: failed to User Login with[userName:%1, password:%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OAM [%1:%2](admin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OAM [%1:%2](guest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: failed to modify user password ![%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info: succeed to modify user password !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filetransfer Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filetransfer failure for[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; %1[%2:%3]Update firmware Status:%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failure for[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; RUV Node[%1]%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get User&apos;s Information Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get User&apos;s Information failure for[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Log File Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Log File failure for[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; NodeNo:%1 TempDetNo:%2 CurrTemp:%3;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; SIPSTACK ACTIVE:&amp;nbsp;&amp;harr;&amp;nbsp;[N=%2 B=%3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; SIPSTACK DEACTIVE:&amp;nbsp;&amp;harr;&amp;nbsp;[N=%2 B=%3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; SS7 Board[%1:%2] &amp;nbsp;&amp;nbsp;Stack[ID=%3 LinksetID=%4 LinkID=%5]Status:%6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation type="unfinished">工作</translation>
    </message>
    <message>
        <source>Out of service %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; PRI Board[%1:%2] &amp;nbsp;&amp;nbsp;DCH[N=%3 B=%4 S=%5 TS=%6 ID=%7]Status:%8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; Gateway Status:&amp;nbsp;&amp;harr;&amp;nbsp;%1[N=%2 B=%3] IP:%4 Status:%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; M3GC[%1]&amp;nbsp;&amp;harr;&amp;nbsp;%2[N=%3 B=%4 Cnt=%5]Status:%6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; Span[%1:%2:%3]Status:%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp;Mother Board[%1]Status:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp;%1 [%2:%3]Status:%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;LOLITC(Lost of line interface transmit clock)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;TOCD(Transmit open-circuit detector)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;TCLE(Transmit current limit exceeded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;LRCL(Line Interface Receive Carrier Loss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RLOS(Rx Loss Of Sync)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;FRCL(Framer Receive Carrier Loss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RUA1(Receive unframed all ones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RYEL(Receive yellow alarm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RLOSC(Rx Loss Of Sync Clear)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;FRCLC(Framer Receive Carrier Loss Clear)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RUA1C(Receive unframed all ones Clear)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RYELC(Receive Yellow alarm Clear)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VC-12 REI &amp;nbsp;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VC-12 RDI &amp;nbsp;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VC-12 LOP &amp;nbsp;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VC-12 TIM &amp;nbsp;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VC-12 PSLM &amp;nbsp;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VC-12 RFU &amp;nbsp;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VC-12 BIP2 &amp;nbsp;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VC-12 V5 &amp;nbsp;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation type="unfinished">DSP板</translation>
    </message>
    <message>
        <source>XOIP Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRI Board</source>
        <translation type="unfinished">PRI板</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation type="unfinished">SS7板</translation>
    </message>
    <message>
        <source>SIP Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of service(%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reason:Success</source>
        <translation>原因：成功</translation>
    </message>
    <message>
        <source>Reason: Invalid node number</source>
        <translation>原因：无效的节点号</translation>
    </message>
    <message>
        <source>Reason: Invalid board number</source>
        <translation>原因：无效的板号</translation>
    </message>
    <message>
        <source>Reason: Invalid board type</source>
        <translation>原因：无效的板类型</translation>
    </message>
    <message>
        <source>Reason: Invalid other parameter</source>
        <translation>原因：无效的其他参数</translation>
    </message>
    <message>
        <source>Unknown error code[0X%1] please communication with varko corporation</source>
        <translation>未知错误码[0X%1]，请与瓦科公司联系</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Link failure</source>
        <translation>链路故障</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Stoped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation>SS7板</translation>
    </message>
    <message>
        <source>PRI Board</source>
        <translation>PRI板</translation>
    </message>
    <message>
        <source>M3G Board</source>
        <translation>M3G板</translation>
    </message>
    <message>
        <source>Setting up the Quorlane...</source>
        <translation>正在启动 Quorlane...</translation>
    </message>
    <message>
        <source>Reason: Board load App error, it can not work normally, only accept maintenance class instructions!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The flash of the Board has error and the board can not work normally, only accept maintenance class instructions (For example: Format FLASH,Download Firmware or Update Firmware)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: The server does not allow multiple client connections with the same type. If there is a client connected to the server, when a new client with the same type connected to the server, the server disconnect the original connection and accepting the new connection request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Invalid Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reasonv: Authorization fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Channel is already occupied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Channel is not exsit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The device has no the capability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The memory voice is not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Can not open the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Unknown file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The DSP not support the data format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The PRD is out of Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The channel is out of service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Connection between Play&amp;Record Device and StreamServer fails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The channel is not recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The channel is not playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Can not create the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The PRD is not exsit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:No empty memory voice number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The memory is not enough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Cache sound number is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Cache sound number does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The DSP is not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The DSP is out of service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Specified conference number does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Parameter LstnrIdx is invalid(DEBUG Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Parameter LstnrMsk is invalid (DEBUG Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Channel is playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Reason:Channel is recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Channel is in conference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The system has no conf id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Endian convert fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Send network message fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The cache prompt is not belong to the APP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Wrong cache prompt state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The channel is not belong to the APP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Wrong conference state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The channel is not in conference state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Read file fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The network disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Write file fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:File not exist or closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Write WAVE file fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Invalid WAVE file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The channel is not occupied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:File seek operation fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Get file info fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Create APR pool fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Wrong state for cache voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Unknown Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:FIFO BUFFER is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Resample init fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Not enough resample resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Not enough data in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Invalid file handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Unknown file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Invalid Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reasonv: Call FILTER fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The communication to PRD busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The inner queue busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The communication to PRD error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:CN8478 Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Octasic access error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Invalid state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Can not create the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Channel is recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Channel is playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The cache is not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The PRD is out of service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The conference is not flexiable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Invalid cache voice index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Invalid listener index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Delete fail because of the cache voice is in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The Channel is not exsit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The conference is not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Invalid parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The specified outgoing channel was occupied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: State error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:FXO on-hook/off-hook fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reasonv:FXO on-hook/off-hook success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:FXO on-hook/off-hook error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Command conflicts with the state error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:FXS channel is feeding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:FXS channel is ringing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Current ring array was fulled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Set Link fail(from driver)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Set loopback fail(from driver)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Start SIP-stack error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Resources busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: No Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Set SDH board reference clock source error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Set Low-Order-Path LOOPBACK parameter error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Set High-Order-Path LOOPBACK parameter error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Set High-Order-Path-Multiplex parameter error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Set Line-Multiplex parameter error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Set fiber interface parameter error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Invalid netmask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Invalid Ip address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: The file is not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Device is busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Network error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: The use is not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Read FLASH fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Write FLASH fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: The user is exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: The device module is not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Span type error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The specified reference clock source was not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:No valid clock available in the specified reference clock source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:One clock source was not defined in the clock priority table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:One clock source was not unique in the clock priority table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:No available promptid in dsp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Too more files opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:File operation fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:The file handle is not belong to the APP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Bad channel state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: The function is not support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Route table delete fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: No idle buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Inner fatal error: Get module pointer fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: The configuration is exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Upper entity config failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Config fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: No idle d channel:Beyond the maximum number of the pri d channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Write configuration files fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:state error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: The PRD is exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: The PRD is not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: The node is not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: The node is exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Invalid span type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Device busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: The D-channel is not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Channel was in active state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: The D-channel is exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Span is not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eason: Route table is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Invalid PRD number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Invalid port number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: The user is not exsit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Invalid reference clock sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Invalid module number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Invalid span number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Start receive fax fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Authorization fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Dialogic IPM channel operation fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Start send fax fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Initialization state error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Can not open the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Invalid channel number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:channel is busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Transaction Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: No gateway was setted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Device not initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Underlying device return error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Get SESSION info fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Set VOX attribute fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Set fax attribute fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Set TOS fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Byte order conversion error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Unknown Msg Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:Out of service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: The module is not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Error module number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: A client has been connected to the server, and the server does not allow multiple client connections with the same type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User stoped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot Failure[TFFS ER]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot Failure[LOAD APP]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dsp chip fatal error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dsp chip read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dsp chip read and fatal error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XOIP Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: bad node type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:failed to removePixmapFromPixmapItem !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:failed to removeLineFromLineItem !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning：Confirm to do this?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning：Stop this PRD, all functions of this PRD will be disabled! Do you continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning：Delete this PRD, all the config data with it will be lost forever! Do you continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info: Active PRD Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info: Deactive PRD Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Confirm to do this?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Stop this M3GC, all of functions of this M3GC will be disabled! Do you continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Delete this M3GC, all of the config data with it will be lost forever! Do you continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info: Active M3GC success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info: Deactive M3GC success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ruv1000ContextMenu</name>
    <message>
        <source>Node Type:%1 Error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuvDeviceListDialog</name>
    <message>
        <source>Error: active node:[%1] ip:[%2] failed [%3]!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info: active node:[%1] ip:[%2] success!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: active prd:[%1] ip:[%2] failed [%3]!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info: active prd:[%1] ip:[%2] success!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: active m3gc:[%1] ip:[%2] failed [%3]!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info: active m3gc:[%1] ip:[%2] success!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: deactive node:[%1] ip:[%2] failed [%3]!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info: deactive node:[%1] ip:[%2] success!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: deactive prd:[%1] ip:[%2] failed [%3]!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info: deactive prd:[%1] ip:[%2] success!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: deactive m3gc:[%1] ip:[%2] failed [%3]!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info: deactive m3gc:[%1] ip:[%2] success!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUV Device list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUV Node List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRD List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3GC List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active but link failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active and link success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to do this?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuvM3gcContextMenu</name>
    <message>
        <source>Error: active m3gc:[%d] ip:[%s] failed [%1]!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: deactive m3gc:[%d] ip:[%s] failed [%1]!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: delete m3gc:[%d] ip:[%s] failed [%1]!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;eactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished">删除(&amp;D)</translation>
    </message>
</context>
<context>
    <name>RuvM3gcInfoLoadDlg</name>
    <message>
        <source>Please Input M3GC Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3GC Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3GC#:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuvMcContextMenu</name>
    <message>
        <source>&amp;Property</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuvModifyNodeIpDlg</name>
    <message>
        <source>rUV Node Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rUV Node No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify rUV Node base IP address...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:Invalid Netmask!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Modify RUV Node IP failure! for [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info: Modify RUV Node IP Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuvNodeContextMenu</name>
    <message>
        <source>&amp;Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deacti&amp;vate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished">删除(&amp;D)</translation>
    </message>
    <message>
        <source>Set N&amp;ode Parameter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Conn&amp;ectIP...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Upgrade Firmware...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;set Components...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top Boards...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net2 And &amp;Gateway Manage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mother Board Config...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSP/&amp;XOIP Daughter Board Config...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tru&amp;nk Interface Daughter Board Config...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PR&amp;I/SS7/SIP Signaling Board Config...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fiber Interface Board Config...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Watch All Span Status...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wat&amp;ch All CIC Groups Status...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sc&amp;heme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PRI(LoopBack)-E1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;RI-E1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SS7(LoopBack)-E1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SS&amp;7-E1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Batch Circuit Group Config...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GetTing ALL Borad Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deacti&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update Firmware...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSP/&amp;XOIP/PRI/SS7 Board Config...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch All &amp;CIC Group Status...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning：stop this ruv node, all functions of this node will be disabled! Do you continue ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning᫞lete this ruv node, all the configure data on it will be lost foreever! Do you continue ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning：reset this RUV node, all connections with MC and and PRD will be lost and all commands to this RUV node will fail. The mother board, expand board and all daughter boards will be reset !Do you continue ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning：Stop this RUV Node, all functions of this node will be disabled! Do you continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning᫞lete this RUV Node, all the config data on it will be lost forever! Do you continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Reset this RUV Node, all connection with MC and PRD will be lost and all commands to this RUV Node will fail. The mother board, expand board and all daugther boards will be reset! Do you continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: active node:[%d] ip:[%s] failed [%1]!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: deactive node:[%d] ip:[%s] failed [%1]!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: delete node:[%d] ip:[%s] failed [%1]!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:failed to removePixmapFromPixmapItem !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:failed to removeLineFromLineItem !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: reset failure [%1]!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info: reset success !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuvNodeInfoLoadDlg</name>
    <message>
        <source>Please Input Node Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUV Node Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUV Node#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuvPrdContextMenu</name>
    <message>
        <source>&amp;Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;eactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished">删除(&amp;D)</translation>
    </message>
    <message>
        <source>Error: active prd:[%d] ip:[%s] failed [%1]!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: deactive prd:[%d] ip:[%s] failed [%1]!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: delete prd:[%d] ip:[%s] failed [%1]!
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuvPrdInfoLoadDlg</name>
    <message>
        <source>Please Input PRD Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRD Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRD#:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuvResWorkView</name>
    <message>
        <source>MC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUV Node </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRD </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3GC </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[IP: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error add %1(%2)failure! for[%3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning:  Getting all board info! Do you continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error᫞lete RUV6000[%1]failure! Because Device may be activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error᫞lete RUV4000[%1]failure! Because Device may be activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error᫞lete RUV1000[%1]failure! Because Device may be activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error᫞lete RUV300[%1]failure! Because Device may be activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error᫞lete RUVPRD[%1]failure! Because Device may be activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error᫞lete RUVM3GC[%1]failure! Because Device may be activated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuvToolBar</name>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
